// The start page: the note built from its address when the system reports
// no connection, the information page on the home site when it does.
#include "HostRun.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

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

// The engine's request is stopped in the host, so no host outside this
// machine is ever contacted, and the page fails to arrive: the note takes
// its place, with no message and no error page of the browser's own.
TEST(StartPage, OnlineAsksForTheInformationPageAndShowsTheNoteWhenItFails)
{
    ProgramFolderUnderTest folder;
    ASSERT_TRUE(folder.ready());
    const HostRun run = folder.run({"--online", "wait:1500", "browser", "close:button"});
    SCOPED_TRACE(run.describe().toStdString());
    const QString address = QString::fromLatin1(HomeSite) + QStringLiteral("/Data/Qorvani/Info.asp");
    ASSERT_FALSE(run.ofType("request").isEmpty());
    EXPECT_EQ(run.first("request")["url"].toString(), address);
    const QJsonObject browser = run.first("browser");
    ASSERT_FALSE(browser.isEmpty());
    EXPECT_EQ(browser["requested"].toString(), NotePage);
    EXPECT_EQ(browser["title"].toString(), QStringLiteral("说明"));
    EXPECT_EQ(browser["text"].toString().trimmed(), QStringLiteral("我们会定期对软件和数据库进行更新，敬请关注。"));
    EXPECT_TRUE(run.ofType("message").isEmpty());
    EXPECT_FALSE(run.first("created")["timerActive"].toBool());
}

// A server on this machine that answers every request with one status.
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
    }
    int port() const { return port_; }

private:
    void serve()
    {
        for (;;) {
            const int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0)
                return;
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
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// An HTTP error and a refused connection end in the note as well; a page
// that arrives stays.
TEST(StartPage, HttpErrorsAndRefusedConnectionsShowTheNote)
{
    const LoopbackServer notFound(404);
    const LoopbackServer serverError(500);
    const LoopbackServer fine(200);
    ASSERT_TRUE(notFound.port() && serverError.port() && fine.port());
    const auto at = [](int port) { return QStringLiteral("http://127.0.0.1:%1/Data/Qorvani/Info.asp").arg(port); };
    const struct {
        QString address;
        bool fails;
    } cases[] = {{at(notFound.port()), true}, {at(serverError.port()), true}, {at(1), true}, {at(fine.port()), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        ProgramFolderUnderTest folder;
        ASSERT_TRUE(folder.ready());
        const HostRun run = folder.run({"startpage:" + c.address, "wait:1500", "browser", "close:button"});
        SCOPED_TRACE(run.describe().toStdString());
        const QJsonObject browser = run.first("browser");
        ASSERT_FALSE(browser.isEmpty());
        if (c.fails) {
            EXPECT_TRUE(browser["requested"].toString().startsWith(QStringLiteral("about:")));
            EXPECT_EQ(browser["text"].toString().trimmed(), QStringLiteral("note"));
        } else {
            EXPECT_EQ(browser["requested"].toString(), c.address);
            EXPECT_EQ(browser["text"].toString().trimmed(), QStringLiteral("page of the site"));
        }
        EXPECT_TRUE(run.ofType("message").isEmpty());
    }
}

}   // namespace
