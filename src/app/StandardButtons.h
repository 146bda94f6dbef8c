#pragma once
// The OK and Cancel buttons of a dialog's button box, named in the window's language (Qt's own
// names would stay English in the Chinese window) and given their Alt keys. Call again after
// a language change. Find them by object name ("okButton", "cancelButton").
class QDialogButtonBox;

namespace bw::app {

void nameStandardButtons(QDialogButtonBox* box);

} // namespace bw::app
