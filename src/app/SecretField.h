#pragma once
// Password-like fields: masked, with a small eye at the end of the field that shows the text
// while it is pressed down (checked) and masks it again when released.
class QLineEdit;

namespace bw::app {

// Masks `field` and adds its show toggle (object name: the field's name + "Show").
void maskSecret(QLineEdit& field);

} // namespace bw::app
