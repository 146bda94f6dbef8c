// The status picture: every state reads differently (word, colour and symbol) in both
// languages, and a language switch redraws the word.
#include "production/ui/StatusPicture.h"
#include "GuiFixture.h"
#include "common/Translations.h"

#include <QImage>
#include <QSet>

using namespace bw;
using namespace bw::production::ui;

namespace {

// Every test walks this list, and its length is the expected number of distinct words, so a new
// StationState must be added here or it goes unchecked.
constexpr StationState kAllStates[] = {
    StationState::Idle,
    StationState::Connecting,
    StationState::Connected,
    StationState::ConnectionFailed,
    StationState::Configuring,
    StationState::ConfigPassed,
    StationState::ConfigFailed,
    StationState::SelfCheckRunning,
    StationState::SelfCheckPassed,
    StationState::SelfCheckFailed,
};

class StatusPictureTest : public bwtest::GuiFixture {
protected:
    // Sets the state and then paints the widget into an image at its current size; the drawing
    // tests resize the picture to its size hint first so that every image has the same dimensions.
    QImage render(StationState state)
    {
        picture.setState(state);
        return picture.grab().toImage();
    }
    StatusPicture picture;
};

} // namespace

TEST_F(StatusPictureTest, EveryStateHasItsOwnWordInBothLanguages)
{
    // These are the untranslated source words. The check passes only when bwtest::untranslated
    // reports nothing for them in the "Station" context.
    std::vector<const char*> sources;
    for (StationState s : kAllStates)
        sources.push_back(stateLook(s).word);
    EXPECT_EQ(bwtest::untranslated("Station", sources), QStringList());

    for (Language l : {Language::English, Language::Chinese}) {
        switchTo(l);
        QSet<QString> words;
        for (StationState s : kAllStates) {
            EXPECT_FALSE(stateWord(s).isEmpty());
            words.insert(stateWord(s));
        }
        // The set drops duplicates, so a size below the number of states means at least two states
        // show the same word in the current language.
        EXPECT_EQ(words.size(), int(std::size(kAllStates))) << "two states share a word";
    }
}

TEST_F(StatusPictureTest, OutcomesAreToldApartByColourAndSymbol)
{
    const struct {
        StationState state;
        StateSymbol symbol;
        bool greenish;
        bool reddish;
    } cases[] = {
        {StationState::ConfigPassed, StateSymbol::Pass, true, false},
        {StationState::SelfCheckPassed, StateSymbol::Pass, true, false},
        {StationState::ConfigFailed, StateSymbol::Fail, false, true},
        {StationState::SelfCheckFailed, StateSymbol::Fail, false, true},
        {StationState::ConnectionFailed, StateSymbol::Fail, false, true},
        {StationState::Configuring, StateSymbol::Busy, false, false},
        {StationState::Connecting, StateSymbol::Busy, false, false},
        {StationState::Connected, StateSymbol::Link, false, false},
        {StationState::Idle, StateSymbol::None, false, false},
    };
    for (const auto& c : cases) {
        const StateLook look = stateLook(c.state);
        EXPECT_EQ(look.symbol, c.symbol) << look.word;
        // The green band is 90 to 160 degrees, and red wraps around zero: 350 counts as reddish,
        // 200 counts as neither. The hue >= 0 test keeps grey (-1) out of red. The Busy, Link and
        // None states must be neither green nor red.
        const int hue = look.background.hue(); // -1 for grey
        EXPECT_EQ(hue >= 90 && hue <= 160, c.greenish) << look.word;
        EXPECT_EQ(hue >= 0 && (hue <= 15 || hue >= 340), c.reddish) << look.word;
    }
}

TEST_F(StatusPictureTest, DrawsItsColourAndDiffersForEveryState)
{
    picture.resize(picture.sizeHint());
    for (Language l : {Language::English, Language::Chinese}) {
        switchTo(l);
        QList<QImage> images;
        for (StationState s : kAllStates) {
            const QImage image = render(s);
            ASSERT_EQ(picture.state(), s);
            // Just inside the border, the panel shows the state's colour.
            EXPECT_EQ(QColor(image.pixel(image.width() / 2, 7)), stateLook(s).background) << stateLook(s).word;
            // Images are collected per language, so each state is compared with every earlier
            // state in the same language only.
            for (const QImage& other : images)
                EXPECT_NE(image, other) << stateLook(s).word << " looks like an earlier state";
            images << image;
        }
    }
}

TEST_F(StatusPictureTest, LanguageSwitchRedrawsTheWord)
{
    picture.resize(picture.sizeHint());
    const QImage english = render(StationState::ConfigPassed);
    EXPECT_EQ(picture.accessibleName(), QStringLiteral("Config passed"));
    switchTo(Language::Chinese);
    EXPECT_EQ(picture.accessibleName(), QStringLiteral("配置成功"));
    // Switching back must restore the exact English pixels. This shows that nothing drawn in
    // Chinese is left behind and that rendering the same state twice gives the same image.
    EXPECT_NE(picture.grab().toImage(), english);
    switchTo(Language::English);
    EXPECT_EQ(picture.grab().toImage(), english);
}
