/*
 * Lists the members that make up the server's reply and runs the game clock from its time, for
 * which Anchor has to be called as soon as Times is set.
 */
#include "core/startup/CheckAntiInfo.h"

#include "core/player/Amounts.h"
#include "platform/system/Clock.h"
#include "toolkit/save/Record.h"

namespace velmora {
namespace {

int SecondsSinceStart() {
    return static_cast<int>(Clock::Get().GetRealtime());
}

} // namespace

void CheckAntiInfo::ListMembers(RecordMembers& members) {
    VELMORA_MEMBERS(members, FlagAndroid, VersionAndroid, VersionAntiAndroid, UrlAndroid);
    VELMORA_MEMBERS(members, FlagIos, VersionIos, VersionAntiIos, UrlIos);
    VELMORA_MEMBERS(members, SignInUrl, Times);
}

void CheckAntiInfo::Anchor() {
    RunTimer = SecondsSinceStart();
}

// With Times 1000 and RunTimer 12, a call at second 20 gives 1008.
int CheckAntiInfo::GetTime() const {
    return CappedSum(Times, SecondsSinceStart() - RunTimer);
}

} // namespace velmora
