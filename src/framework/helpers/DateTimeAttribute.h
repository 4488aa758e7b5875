#pragma once

namespace JX::Common {

/// Marks a text field of a saved record or setting as holding a date and time, for an editor to show it as one; it
/// has no effect at run time.
struct DateTimeAttribute {};

} // namespace JX::Common
