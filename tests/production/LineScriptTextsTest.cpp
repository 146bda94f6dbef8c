/*
 * Checks that each line-script text in kAll has a Chinese translation under its context, printing
 * any that lack one.
 */
#include "production/LineScriptTexts.h"
#include "common/Translations.h"

#include <gtest/gtest.h>

TEST(LineScriptTexts, EveryTextHasItsChinese)
{
    const QStringList missing = bwtest::untranslated(bw::production::script_text::kContext, bw::production::script_text::kAll);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}
