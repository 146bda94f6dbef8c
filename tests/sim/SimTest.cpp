// The simulator's own STB side: its cipher against known answers and its profile reader.
#include "SimCipher.h"
#include "SimProfile.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace stbsim;

TEST(SimCipher, KnownAnswerAndRoundTrip)
{
    // The key block starts zeroed, and only its first 16 bytes come from the hex key, so any
    // remaining bytes stay zero.
    SimKeyBlock block{};
    const QByteArray k = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    std::copy(k.begin(), k.end(), block.begin());
    // This 8-byte plaintext comes back as 16 bytes of ciphertext. A block-aligned input is
    // therefore followed by a whole block of padding.
    const std::vector<uint8_t> plain{0x00, 0x40, 0, 0, 0, 0, 0, 0};
    const auto cipher = simEncipher(block, plain);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(cipher.data()), qsizetype(cipher.size())).toHex(),
              "bb8cc8c906ed516a13a6e6ad366b6b36");
    const auto back = simDecipher(block, cipher.data(), cipher.size());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, plain);
    EXPECT_FALSE(simDecipher(block, cipher.data(), 8).has_value()); // first block alone: pad count 0
}

TEST(SimProfile, ReadsEveryFieldAndRefusesNonsense)
{
    std::string error;
    // Records are keyed by decimal command code and given either as hex text or as {"zero": n},
    // meaning n zero bytes (3992 here). The fault sections are keyed by code in the same way.
    const auto p = parseSimProfile(R"({"password":"987654","passwordAnswer":4,"keyVersion":"V1.0","type":"",
        "records":{"4106":"0001","64":{"zero":3992}},"results":{"8202":1},
        "faults":{"closeAfter":3,"wrongCode":{"1024":4000},"delayMs":{"64":10},"truncate":{"64":5},
                  "envelope":{"1024":"badPad"},"silent":[16]}})",
                                   error);
    ASSERT_TRUE(p.has_value()) << error;
    EXPECT_EQ(p->password, "987654");
    EXPECT_EQ(p->passwordAnswer, 4u);
    EXPECT_EQ(p->keyVersionText, "V1.0");
    EXPECT_TRUE(p->typeText.empty());
    EXPECT_EQ(p->records.at(4106), (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(p->records.at(64).size(), 3992u);
    EXPECT_EQ(p->results.at(8202), 1u);
    EXPECT_EQ(p->faults.closeAfterCommands, 3);
    EXPECT_EQ(p->faults.wrongCode.at(1024), 4000);
    EXPECT_EQ(p->faults.envelope.at(1024), EnvelopeFault::BadPadding);
    EXPECT_EQ(p->faults.silent, std::vector<uint16_t>{16});

    // These inputs are refused in turn: text that is not JSON, a non-numeric record key, a non-hex
    // digit, an unknown envelope fault name, and the result code 70000.
    const char* bad[] = {"not json", R"({"records":{"abc":"00"}})", R"({"records":{"4106":"0g"}})",
                         R"({"faults":{"envelope":{"1024":"melt"}}})", R"({"results":{"70000":1}})"};
    for (const char* text : bad) {
        // The error string is cleared before each attempt, so a message left over from an earlier
        // input cannot satisfy the non-empty check.
        error.clear();
        EXPECT_FALSE(parseSimProfile(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
