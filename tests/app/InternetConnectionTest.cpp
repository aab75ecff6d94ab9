// The connection test: the backend's reachability when it knows one, else the
// network interfaces; and the system's answer put together from both.
#include "InternetConnection.h"

#include <gtest/gtest.h>

namespace {

using Reachability = QNetworkInformation::Reachability;

const NetworkInterfaceState Loopback{true, true, true, true};
const NetworkInterfaceState Ethernet{true, true, false, true};
const NetworkInterfaceState Down{false, false, false, true};
const NetworkInterfaceState NotRunning{true, false, false, true};
const NetworkInterfaceState NoAddress{true, true, false, false};

TEST(InternetConnection, ReachabilityFirstThenTheInterfaces)
{
    const struct {
        const char* name;
        std::optional<Reachability> reachability;
        std::vector<NetworkInterfaceState> interfaces;
        bool connected;
    } cases[] = {
        {"online backend", Reachability::Online, {Loopback}, true},
        {"disconnected backend, cable up", Reachability::Disconnected, {Ethernet}, false},
        {"local network only", Reachability::Local, {Ethernet}, false},
        {"site only", Reachability::Site, {Ethernet}, false},
        {"backend knows nothing, cable up", Reachability::Unknown, {Loopback, Ethernet}, true},
        {"no backend, cable up", std::nullopt, {Loopback, Ethernet}, true},
        {"no backend, loopback only", std::nullopt, {Loopback}, false},
        {"no backend, interfaces down, not running or without address", std::nullopt,
         {Down, NotRunning, NoAddress}, false},
        {"no backend, no interfaces", std::nullopt, {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportsInternetConnection(c.reachability, c.interfaces), c.connected) << c.name;
}

// The real test asks this machine, whatever it answers, and agrees with
// what the machine's backend and interfaces report.
TEST(InternetConnection, SystemAnswerIsMadeOfWhatTheMachineReports)
{
    const bool answer = SystemReportsInternetConnection();
    EXPECT_EQ(answer, ReportsInternetConnection(CurrentReachability(), CurrentNetworkInterfaces()));
    EXPECT_FALSE(CurrentNetworkInterfaces().empty());   // at least the loopback
    SetInternetConnectionTest(+[] { return true; });
    EXPECT_TRUE(IsInternetConnected());
    SetInternetConnectionTest(nullptr);
    EXPECT_EQ(IsInternetConnected(), answer);
}

}   // namespace
