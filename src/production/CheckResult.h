#pragma once
// What a line check answers: its result code (the values the pages act on), the message to
// show (none when the caller shows its own), and the field to focus and perhaps clear.
#include "common/Message.h"
#include "production/ProductionTexts.h"

#include <optional>

namespace bw::production {

// The input fields of the configuration and board-test pages that the checks name.
enum class Field { None, Sn, Mac, Mac2, Barcode, ProductSn };

struct CheckResult {
    int code = 0;
    std::optional<Message> message;
    Field focus = Field::None; // gets the input focus
    bool clear = false;        // the focused field is emptied first
    bool untitled = false;     // the message box has no title (not "Note Info")
};

// A warning (exclamation icon) of this subsystem.
inline Message warning(const char* source, QStringList args = {})
{
    return Message{texts::kContext, source, Icon::Warning, std::move(args)};
}

inline Message errorMessage(const char* source, QStringList args = {})
{
    return Message{texts::kContext, source, Icon::Error, std::move(args)};
}

} // namespace bw::production
