#pragma once

// No vendor's service is part of this game. Each has a stand-in, which sends nothing off this machine, takes no money
// and never passes for the real thing. These calls connect them.

namespace redoubt {

/// Analytics, attribution and user reports, each into a journal.
void ConnectJournalStandIns();
/// Crash reports, into a journal of their own.
void ConnectCrashReportStandIn();
/// The account picker and the authentication service.
void ConnectSignInStandIns();
/// The ad network and its consent forms.
void ConnectAdStandIns();
/// The device bridge and the notification centre.
void ConnectDeviceStandIns();
void ConnectTestStore();

}  // namespace redoubt
