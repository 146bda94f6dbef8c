#pragma once
// The line data: the hardware types the line builds, with every per-type property the line
// rules, the production flow, the board tests and the scripts read, plus the line-wide
// addresses and script passwords.
//
// File format (GBK text, ASCII in practice; "#" starts a comment line; blank lines ignored):
//
//   [line]                        line-wide values, once, anywhere in the file
//   box-address = 192.168.1.100   the fixed address of the box at the upgrade/reboot station
//   wifi-address = 192.168.9.100  where the box answers in WiFi mode
//   web-server = 192.168.1.2:90   the production PC's web server for the audio/video pages
//   script-password = ...         telnet password handed to the scripts
//   second-password = ...         the other telnet password (reboot-password = second)
//   transfer-password = ...       the ftp password handed to the process-log transfer script
//   ftp-root = PATH               where the scripts leave their result files (default: D:\FTP
//                                 on Windows, the folder "FTP" of the working directory elsewhere)
//   script-wait = 600             seconds a line script may run before it is stopped (1..86400)
//
//   [type]                        one hardware type row; rows keep their order
//   names = NAME | NAME | NAME    1 to 3 model names, matched as substrings of the STB's reply
//   config = CODE ...             0 to 6 configuration codes (11 digits, or an 8-digit lead)
//   board = CODE ...              0 to 10 board-test codes (same kinds)
//   id18 = 123456                 the 6-digit code of an 18-character STB ID
//   id18-config = yes|no          the configuration page knows the id18 code too
//   models = 41 42                0 to 4 product-model codes, two digits 40..80 (exact name)
//   named-id-message = yes|no     the 32-character STB ID message names the type
//   preset-alias = NAME           a preset type accepted when the STB reports this row's name
//   format-shutdown = yes|no      a format-and-shutdown type
//   process-log = yes|no          a process-log type (its process log travels on the box)
//   panel-keys = 8|7              keys of the key-by-key panel test
//   reboot-mode = 0..3            reboot-check mode of the reboot script
//   reboot-password = script|second
//
// Each column is its own ordered list: a lookup for a column walks the rows in file order,
// skips rows that lack that column and stops at the first row with a name contained in the
// STB's reply. So a longer name must stand before every name it contains.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace bw::production {

enum class Column {
    Config,        // configuration codes (SN check, SN mode General)
    Board,         // board-test codes (32-character STB ID)
    StbId18,       // 18-character STB ID code (board-test page)
    StbId18Config, // 18-character STB ID code known to the configuration page
    PanelKeys,
    Reboot,
    Any,
};

enum class RebootPassword { Script, Second };

struct HardwareType {
    QList<QByteArray> names;
    QList<QByteArray> configCodes;
    QList<QByteArray> boardCodes;
    QByteArray stbId18;
    bool stbId18OnConfigPage = false;
    QList<QByteArray> modelCodes;
    bool namedStbIdMessage = false;
    QByteArray presetAlias;
    bool formatAndShutdown = false;
    bool processLog = false;
    int panelKeys = 0;  // 0: the key-by-key test is not available
    int rebootMode = -1; // -1: the default mode
    RebootPassword rebootPassword = RebootPassword::Script;

    bool has(Column column) const;
    bool matches(const QByteArray& stbTypeString) const; // any name is a substring
    bool isNamed(const QByteArray& stbTypeName) const;   // any name equals it
    QByteArray matchedName(const QByteArray& stbTypeString) const; // the first name inside it
    QString displayName() const;                         // the first name, decoded
};

// `text` holds `prefix` immediately followed by one of `codes` ("0010" + a configuration code,
// "10" + a board-test code).
bool containsPrefixedCode(const QByteArray& text, const char* prefix, const QList<QByteArray>& codes);

class HardwareTypeTable {
public:
    const QList<HardwareType>& rows() const { return m_rows; }
    void append(HardwareType row) { m_rows.append(std::move(row)); }

    // The first row in order that has `column` and a name inside `stbTypeString`.
    const HardwareType* find(const QByteArray& stbTypeString, Column column) const;
    // The first row with product-model codes and a name equal to `stbTypeName`.
    const HardwareType* findModel(const QByteArray& stbTypeName) const;
    QList<const HardwareType*> rowsWith(Column column) const;

private:
    QList<HardwareType> m_rows;
};

struct RebootCheckArgs {
    QByteArray mode;     // "0 ".."3 " as the script takes it
    QByteArray password;
};

struct LineData {
    HardwareTypeTable types;
    QByteArray boxAddress;
    QByteArray wifiAddress;
    QByteArray webServer;
    QByteArray scriptPassword;
    QByteArray secondPassword;
    QByteArray transferPassword;
    QString ftpRoot;         // empty: the platform's default (ftpRootIn)
    int scriptWaitSeconds = kDefaultScriptWaitSeconds;

    static constexpr int kDefaultScriptWaitSeconds = 600;

    // Parses the format above; on failure returns nothing and says why (with the line).
    static std::optional<LineData> parse(const QByteArray& text, QString* error);
    // The line data compiled into the program.
    static QByteArray compiledIn();
    // The file that overrides the compiled-in data: "linedata.txt" beside the settings file.
    static QString overridePath(const QString& settingsPath);
    // The override when it exists, else the compiled-in data. `source` names what was used.
    static std::optional<LineData> load(const QString& settingsPath, QString* error, QString* source = nullptr);

    // The folder of the scripts' result files for a station working in `workDir`.
    QString ftpRootIn(const QString& workDir) const;
    // The reboot-check mode and password for a reported type (the default: "3 " + script).
    RebootCheckArgs rebootCheck(const QByteArray& stbTypeString) const;
    // The preset type of the line ini is right for this reported `StbTypeName`.
    bool presetMatches(const QByteArray& preset, const QByteArray& stbTypeName) const;
    bool isFormatAndShutdown(const QByteArray& stbTypeString) const;
    bool isProcessLogType(const QByteArray& stbTypeString) const;
    // 8 or 7; 0 when the type has no key-by-key panel test.
    int panelKeys(const QByteArray& stbTypeString) const;
};

} // namespace bw::production
