#pragma once
// The simulated STB's configuration by field name: records built from key/value tables (the
// "configuration" object of a profile) and the rewrite rules applied after a basic write.
// Records are held in wire order, as the STB sends them.
#include "SimProfile.h"

#include <QJsonObject>
#include <string>

namespace stbsim {

// Builds records from {"Basic": {"DRMSupplier": 3, "HomePage": "http://..."}, "Vlan": {...}}:
// record names as the field tables call them, values in ini form (numbers or text). The basic
// record takes the layout of its DRMSupplier. Unknown records or keys are errors.
bool loadConfiguration(const QJsonObject& configuration, SimProfile& profile, std::string& error);

// Loads a parameter ini file (as the site tool's import reads it) into the records: the basic
// record in the layout of its DRMSupplier and all six supplementary records.
bool loadConfigurationIni(const QString& path, SimProfile& profile, std::string& error);

// Applies `profile.rewrite` to the stored basic record (after a write was accepted).
void applyRewriteRules(SimProfile& profile);

} // namespace stbsim
