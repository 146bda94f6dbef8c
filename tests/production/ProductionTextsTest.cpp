/*
 * Tests the production message texts: each one has a Chinese translation, arguments fill their
 * places in both languages, and the product SN check joins the allowed model codes with the active
 * language's word for "or".
 */
#include "LineFixture.h"
#include "common/Message.h"
#include "common/Translations.h"
#include "production/ProductionTexts.h"
#include "production/ScanRules.h"

#include <gtest/gtest.h>

TEST(ProductionTexts, EveryTextHasItsChinese)
{
    EXPECT_EQ(bwtest::untranslated("Production", bw::production::texts::kAll), QStringList());
}

TEST(ProductionTexts, ArgumentsSurviveTranslation)
{
    bw::LanguageSwitch zh;
    ASSERT_TRUE(zh.set(bw::Language::Chinese));
    // The argument "3" fills both places in the text.
    const bw::Message m{"Production", bw::production::texts::kProcessNameEmpty, bw::Icon::Warning, {QStringLiteral("3")}};
    EXPECT_EQ(m.text(), QStringLiteral("共3道工序，请确认3道工序的配置不为空"));
    // english() gives the source text even while Chinese is active.
    EXPECT_EQ(m.english(), QStringLiteral("Total3process, please confirm 3Process configuration is not empty"));
    const bw::Message empty{"Production", bw::production::texts::kSnEmptyContinue, bw::Icon::Question, {}};
    EXPECT_EQ(empty.text(), QStringLiteral("SN为空！\r\n\r\n 是否继续配置？"));
}

TEST(ProductionTexts, ProductModelCodesJoinedInTheLanguage)
{
    // The box uses the sample line's types, with the same type string in both places.
    const bw::production::BoxIdentity box{bwtest::sampleLine().types, "RT-520E(MS821)", "RT-520E(MS821)"};
    bw::LanguageSwitch zh;
    ASSERT_TRUE(zh.set(bw::Language::Chinese));
    // The SN's model code is not one of those allowed for this type, so a message is returned.
    const bw::production::CheckResult r = bw::production::CheckProductSn(QStringLiteral("491123123456"), box);
    ASSERT_TRUE(r.message);
    EXPECT_EQ(r.message->text(), QStringLiteral("错误：RT-520E(MS821)产品SN的产品型号必须为44或45或46或47"));
}
