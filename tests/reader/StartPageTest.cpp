// The start page: the note built from its address when the system reports
// no connection, the information page on the home site when it does.
#include "HostRun.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

const QString NotePage =
    QStringLiteral("about:<head><title>说明</title><body>我们会定期对软件和数据库进行更新，敬请关注。</body>");

TEST(StartPage, OfflineShowsTheNote)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"browser", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QJsonObject browser = run.first("browser");
    ASSERT_FALSE(browser.isEmpty());
    EXPECT_EQ(NotePage.size(), 64);
    EXPECT_EQ(browser["requested"].toString(), NotePage);
    EXPECT_TRUE(browser["loaded"].toBool());
    EXPECT_EQ(browser["title"].toString(), QStringLiteral("说明"));
    EXPECT_EQ(browser["text"].toString().trimmed(), QStringLiteral("我们会定期对软件和数据库进行更新，敬请关注。"));
    EXPECT_TRUE(run.ofType("request").isEmpty());
    EXPECT_TRUE(run.ofType("message").isEmpty());
}

constexpr int NeverAnswers = 0;
constexpr int Refused = -1;      // nothing listens at the port
constexpr int NoServer = -2;     // the request is stopped in the host, as any to a host outside this machine

// A server on this machine that answers every request with one status, or
// with NeverAnswers takes the connection and never answers.
class LoopbackServer {
public:
    explicit LoopbackServer(int status) : status_(status)
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(socket_, 8) != 0 || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer()
    {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        if (thread_.joinable())
            thread_.join();
        for (const int client : silent_)
            ::close(client);
    }
    int port() const { return port_; }

private:
    void serve()
    {
        for (;;) {
            const int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0)
                return;
            if (status_ == NeverAnswers) {
                silent_.push_back(client);
                continue;
            }
            char request[4096];
            [[maybe_unused]] const auto got = ::recv(client, request, sizeof request, 0);
            const std::string body = "<html><body>page of the site</body></html>";
            const std::string reply = "HTTP/1.1 " + std::to_string(status_) + " Status\r\nContent-Type: text/html\r\n" +
                                      "Content-Length: " + std::to_string(body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + body;
            [[maybe_unused]] const auto sent = ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }
    int status_;
    std::vector<int> silent_;
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
};

struct SiteCase {
    const char* name;
    int status;   // an HTTP status, or one of the above
    bool fails;
};

class StartPageSite : public ::testing::TestWithParam<SiteCase> {};

// The window's own start page, with the home site's pages served from this
// machine: an HTTP error, a refused connection or a request that cannot
// leave ends in the note, with no message and no error page of the
// browser's own; a page that arrives stays.
TEST_P(StartPageSite, ShowsThePageOrTheNote)
{
    const SiteCase& site = GetParam();
    const LoopbackServer server(std::max(site.status, NeverAnswers));
    ASSERT_TRUE(server.port());
    // A site that never answers is given up after five seconds.
    const QString wait = site.status == NeverAnswers ? QStringLiteral("wait:6500") : QStringLiteral("wait:1500");
    QStringList actions{"--online", wait, "browser", "close:button"};
    if (site.status != NoServer)
        actions << QStringLiteral("--home-site-at=http://127.0.0.1:%1").arg(site.status == Refused ? 1 : server.port());
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run(actions);
    SCOPED_TRACE(run.describe().toStdString());
    const QString address = QString::fromLatin1(HomeSite) + QStringLiteral("/Data/Qorvani/Info.asp");
    ASSERT_FALSE(run.ofType("request").isEmpty());
    EXPECT_EQ(run.first("request")["url"].toString(), address);
    const QJsonObject browser = run.first("browser");
    ASSERT_FALSE(browser.isEmpty());
    if (site.fails) {
        EXPECT_EQ(browser["requested"].toString(), NotePage);
        EXPECT_EQ(browser["title"].toString(), QStringLiteral("说明"));
        EXPECT_EQ(browser["text"].toString().trimmed(), QStringLiteral("我们会定期对软件和数据库进行更新，敬请关注。"));
        if (site.status == NeverAnswers) {
            // Five seconds from when start-up asked for the page, which comes
            // before the window shows ("created") but after the host's clock
            // starts; a coarse timer may fire 5% early.
            ASSERT_FALSE(run.ofType("loaded").isEmpty());
            EXPECT_GE(run.ofType("loaded").last()["at"].toDouble(), 4750);
        }
    } else {
        EXPECT_EQ(browser["requested"].toString(), address);
        EXPECT_EQ(browser["text"].toString().trimmed(), QStringLiteral("page of the site"));
    }
    EXPECT_TRUE(run.ofType("message").isEmpty());
    EXPECT_FALSE(run.first("created")["timerActive"].toBool());
}

INSTANTIATE_TEST_SUITE_P(Window, StartPageSite,
                         ::testing::Values(SiteCase{"NotFound", 404, true}, SiteCase{"ServerError", 500, true},
                                           SiteCase{"Refused", Refused, true}, SiteCase{"NoServer", NoServer, true},
                                           SiteCase{"Silent", NeverAnswers, true}, SiteCase{"Page", 200, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}   // namespace
