// GUI test main: the widgets need a QApplication (ctest runs it with QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The offscreen platform warns about every dialog's size hints; the rest is worth seeing.
QtMessageHandler previous = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")))
        previous(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    previous = qInstallMessageHandler(quietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
