#pragma once
// Values of the tool's settings file (selfinfo.ini) that the link needs.
#include <QString>

#include <optional>
#include <string>

namespace bw::config {

// Section "Cipher", key "KeyV3Secret": the key-version-3 installation secret, as the bytes the
// file holds (at most 16 are used). Nothing when the file or the key is missing.
std::optional<std::string> readKeyV3Secret(const QString& settingsPath);

} // namespace bw::config
