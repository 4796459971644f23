#pragma once

/// The first touch of memory that is fresh from the system costs far more than the work that is done in it, above all
/// in a virtual machine. These keep that cost out of play.
namespace velmora::heap {

/// From now on, what any thread frees stays with the process, for any thread to use again.
void KeepFreedMemory();

/// Makes sure that a few megabytes are free and have been touched: enough for the first opening of every panel.
void WarmUp();

} // namespace velmora::heap
