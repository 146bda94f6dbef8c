#include "config/ToolSettings.h"
#include "common/TempDir.h"
#include "link/LinkContext.h"

#include <gtest/gtest.h>

using bw::config::readKeyV3Secret;

TEST(ToolSettings, KeyV3SecretFromTheSettingsFile)
{
    bwtest::TempDir dir;
    const QString path = dir.path(QStringLiteral("selfinfo.ini"));
    EXPECT_FALSE(readKeyV3Secret(path).has_value()); // no file
    const std::pair<QByteArray, std::optional<std::string>> cases[] = {
        {"[default]\r\nCfgFile=a.ini\r\n", std::nullopt},
        {"[cipher]\r\nkeyv3secret = Line-7 secret \r\n", std::string("Line-7 secret")},
        {"[Cipher]\r\nKeyV3Secret=0123456789abcdefXYZ\r\n", std::string("0123456789abcdef")},
        {"[Cipher]\r\nKeyV3Secret=\r\n", std::string()},
    };
    for (const auto& [content, secret] : cases) {
        dir.write(QStringLiteral("selfinfo.ini"), content);
        EXPECT_EQ(readKeyV3Secret(path), secret) << content.constData();
    }
    // What the link makes of it: the secret zero-filled to 16 bytes.
    dir.write(QStringLiteral("selfinfo.ini"), "[Cipher]\r\nKeyV3Secret=abc\r\n");
    bw::link::LinkContext link;
    link.setKeyV3Secret(*readKeyV3Secret(path));
    const bw::link::KeyBlock block = link.keyV3Block();
    EXPECT_EQ(block[0], 'a');
    EXPECT_EQ(block[2], 'c');
    EXPECT_EQ(block[3], 0);
}
