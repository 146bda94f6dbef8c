#pragma once
// " Connect And Self Check ": address family, address and system password, the connect and
// disconnect buttons, the session's status and STB type, the self check, restart, telnet and
// RPCAP.
#include "ui_ConnectPage.h"

#include <QWidget>

namespace bw::app {
struct AppContext;
}

namespace bw::site::ui {

class ConnectPage : public QWidget {
    Q_OBJECT
public:
    explicit ConnectPage(app::AppContext& app, QWidget* parent = nullptr);
    Ui::ConnectPage ui;

    // The defaults of the settings file (read at each opening of the site window).
    void applySettings();
    // 0: IPv4, 1: IPv6. Enables the matching address input.
    void chooseFamily(int family);
    int family() const { return ui.ipv6Radio->isChecked() ? 1 : 0; }
    QString address() const;
    // Connected look: inputs and "Connect STB" locked, maintenance and disconnect enabled;
    // else the reverse.
    void setConnectedLook(bool connected);
    void clearResults();
    // Puts the Alt keys into the buttons' current captions (after every relabel).
    void markMnemonics();
    // The address the user connected to, remembered for the next run (per family).
    void rememberAddress();

signals:
    void connectRequested();
    void disconnectRequested();
    void selfCheckRequested();
    void restartRequested();
    void telnetRequested();
    void rpcapRequested();
    // The form's labels are in the new language; the texts the session set follow.
    void relabelled();

protected:
    void changeEvent(QEvent* event) override;

private:
    app::AppContext& m_app;
};

} // namespace bw::site::ui
