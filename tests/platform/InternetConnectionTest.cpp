// The connection test: the backend's reachability when it knows one, else the
// network interfaces; the system's answer on a machine without a network;
// and the test the program asks.
#include "InternetConnection.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What a process in a network namespace of its own finds: the loopback
// interface alone, down, and so no connection; exit codes for the test below.
enum class OwnNetwork { NoConnection, Connection, OtherInterfaces, NoNamespace, BackendAnswers };

[[noreturn]] void ReportFromOwnNetwork()
{
    if (::unshare(CLONE_NEWNET) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        ::_exit(int(OwnNetwork::NoNamespace));
    const std::vector<NetworkInterfaceState> interfaces = CurrentNetworkInterfaces();
    if (interfaces.size() != 1 || !interfaces[0].loopback || interfaces[0].up)
        ::_exit(int(OwnNetwork::OtherInterfaces));
    const bool connected = SystemReportsInternetConnection();
    // NetworkManager speaks for the whole machine, not for this namespace,
    // as the glib backend's netlink monitor does.
    const QNetworkInformation* backend = QNetworkInformation::instance();
    if (backend && backend->backendName().compare(u"networkmanager", Qt::CaseInsensitive) == 0)
        ::_exit(int(OwnNetwork::BackendAnswers));
    ::_exit(int(connected ? OwnNetwork::Connection : OwnNetwork::NoConnection));
}

TEST(InternetConnection, MachineWithLoopbackOnlyReportsNoConnection)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ReportFromOwnNetwork();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const auto found = OwnNetwork(WEXITSTATUS(status));
    if (found == OwnNetwork::NoNamespace || found == OwnNetwork::BackendAnswers)
        GTEST_SKIP() << (found == OwnNetwork::NoNamespace ? "no network namespace can be made here"
                                                          : "a network backend answers for the whole machine");
    EXPECT_EQ(int(found), int(OwnNetwork::NoConnection));
}

// The test the program asks is the one installed last; none brings back the system's.
TEST(InternetConnection, InstalledTestDecides)
{
    const InternetConnectionTest system = SetInternetConnectionTest(+[] { return true; });
    EXPECT_EQ(system, &SystemReportsInternetConnection);
    EXPECT_TRUE(IsInternetConnected());
    SetInternetConnectionTest(+[] { return false; });
    EXPECT_FALSE(IsInternetConnected());
    EXPECT_NE(SetInternetConnectionTest(nullptr), &SystemReportsInternetConnection);
    EXPECT_EQ(SetInternetConnectionTest(nullptr), &SystemReportsInternetConnection);
}

}   // namespace
