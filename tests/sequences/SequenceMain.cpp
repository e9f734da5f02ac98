// The one QApplication of the sequence tests, on the offscreen platform.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// The offscreen platform says what it cannot do (raise a window, size hints) at every window.
void QuietOffscreenMessages(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (message.startsWith("This plugin does not support"))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(QuietOffscreenMessages);
    // Test discovery runs the binary without the test's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The seed and the number of sequences of the ordinary test run, unless the caller chose.
    setenv("RC_PARAMS", GLYPHORA_SEQUENCE_PARAMS, 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
