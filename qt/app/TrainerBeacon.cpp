#include "qt/app/TrainerBeacon.h"

#include "qt/platform/CFrameWnd.h"
#include "qt/platform/CWinApp.h"

#include <QCryptographicHash>
#include <QSocketNotifier>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sys/time.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr std::string_view kRaise = "raise\n";
constexpr std::string_view kRaised = "raised\n";
// A caller says what it wants in one short line; anything longer is not a
// trainer.
constexpr std::size_t kLongestRequest = 64;
constexpr std::size_t kMostCallers = 8;
// Connecting and the answer together stay under a second: a trainer that
// is stopped (Ctrl+Z, a debugger) must not leave the second start without
// anything on the screen. A running trainer answers from its message loop
// (also while its start picture or a message box shows) within
// milliseconds.
constexpr int kConnectWaitMs = 300;
constexpr int kAnswerWaitMs = 600;

// A folder of this user's that nobody else may enter.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

// Where the sockets live: the session's runtime folder, or else
// "morvado-<uid>" in the temporary folder, made private; empty when neither
// can be had safely.
std::string SocketFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/' && IsPrivateFolder(runtime))
        return runtime;
    const char* temporary = std::getenv("TMPDIR");
    std::string own = std::string(temporary && temporary[0] == '/' ? temporary : "/tmp") + "/morvado-" +
                      std::to_string(::getuid());
    ::mkdir(own.c_str(), 0700);
    return IsPrivateFolder(own) ? own : std::string();
}

// The socket's address for the list in `folder`; false when there is none.
bool BeaconAddress(const std::string& folder, sockaddr_un& address, std::string& path)
{
    const std::string sockets = SocketFolder();
    if (sockets.empty())
        return false;
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(folder), QCryptographicHash::Sha1);
    path = sockets + "/morvado-" + hash.toHex().left(24).toStdString();
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool PeerIsThisUser(int socket)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// Waits until `socket` can be read or written (`events`), at most until
// `deadline`; false on timeout or error.
bool WaitFor(int socket, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched {socket, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

void BringMainWindowForward()
{
    CFrameWnd* frame = AfxGetMainWnd();
    if (!frame)
        return;
    if (frame->isMinimized())
        frame->showNormal();
    frame->raise();
    frame->activateWindow();
}

} // namespace

struct CTrainerBeacon::Caller {
    int socket = -1;
    QSocketNotifier* notifier = nullptr;
    std::string request;
};

CTrainerBeacon::CTrainerBeacon() = default;

CTrainerBeacon::~CTrainerBeacon()
{
    while (!m_callers.empty())
        DropCaller(m_callers.back().get());
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(m_path.c_str());
    }
}

bool CTrainerBeacon::Listen(const std::string& folder)
{
    sockaddr_un address {};
    if (m_listener >= 0 || !BeaconAddress(folder, address, m_path))
        return false;
    // Left by a trainer that was killed; this one owns the list now.
    ::unlink(m_path.c_str());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return false;
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, static_cast<int>(kMostCallers)) != 0) {
        ::close(listener);
        return false;
    }
    m_listener = listener;
    m_notifier = std::make_unique<QSocketNotifier>(listener, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { AcceptCallers(); });
    return true;
}

void CTrainerBeacon::AcceptCallers()
{
    for (;;) {
        const int socket = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0)
            return;
        if (!PeerIsThisUser(socket) || m_callers.size() >= kMostCallers) {
            ::close(socket);
            continue;
        }
        auto caller = std::make_unique<Caller>();
        caller->socket = socket;
        caller->notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        Caller* served = caller.get();
        connect(caller->notifier, &QSocketNotifier::activated, this, [this, served] { ServeCaller(served); });
        m_callers.push_back(std::move(caller));
    }
}

void CTrainerBeacon::ServeCaller(Caller* caller)
{
    char buffer[kLongestRequest];
    const ssize_t got = ::recv(caller->socket, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0) {
        DropCaller(caller);
        return;
    }
    caller->request.append(buffer, static_cast<std::size_t>(got));
    if (caller->request.find(kRaise) != std::string::npos) {
        BringMainWindowForward();
        ::send(caller->socket, kRaised.data(), kRaised.size(), MSG_NOSIGNAL);
        DropCaller(caller);
    } else if (caller->request.size() > kLongestRequest) {
        DropCaller(caller);
    }
}

void CTrainerBeacon::DropCaller(Caller* caller)
{
    // The notifier may be the sender of the signal being handled.
    caller->notifier->setEnabled(false);
    caller->notifier->deleteLater();
    ::close(caller->socket);
    std::erase_if(m_callers, [caller](const std::unique_ptr<Caller>& c) { return c.get() == caller; });
}

CTrainerBeacon::Answer CTrainerBeacon::Ask(const std::string& folder)
{
    sockaddr_un address {};
    std::string path;
    if (!BeaconAddress(folder, address, path))
        return Answer::kNobody;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return Answer::kNobody;
    // Connecting waits while the running trainer's queue of callers is
    // full, but not for long.
    const timeval connectWait {kConnectWaitMs / 1000, (kConnectWaitMs % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &connectWait, sizeof connectWait);
    bool answered = false;
    const int connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (connected == 0 && PeerIsThisUser(socket) &&
        ::send(socket, kRaise.data(), kRaise.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(kRaise.size())) {
        const auto answerBy = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
        std::string answer;
        char buffer[kLongestRequest];
        while (answer.find(kRaised) == std::string::npos && answer.size() <= kLongestRequest &&
               WaitFor(socket, POLLIN, answerBy)) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (got <= 0)
                break;
            answer.append(buffer, static_cast<std::size_t>(got));
        }
        answered = answer.find(kRaised) != std::string::npos;
    }
    ::close(socket);
    return answered ? Answer::kAnswered : connected == 0 ? Answer::kSilent : Answer::kNobody;
}
