#include "qt/app/TrainerBeacon.h"

#include "qt/platform/CFrameWnd.h"
#include "qt/platform/CWinApp.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {

constexpr QByteArrayView kRaise = "raise\n";
constexpr QByteArrayView kRaised = "raised\n";
// Long enough for a trainer that is still starting (its start picture, a
// message box) to reach its message loop.
constexpr int kAnswerWaitMs = 5000;

QString BeaconName(const std::string& folder)
{
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(folder), QCryptographicHash::Sha1);
    return QStringLiteral("morvado-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.toHex().left(24)));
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

CTrainerBeacon::CTrainerBeacon() = default;
CTrainerBeacon::~CTrainerBeacon() = default;

bool CTrainerBeacon::Listen(const std::string& folder)
{
    const QString name = BeaconName(folder);
    QLocalServer::removeServer(name);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = m_server->nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            connect(caller, &QLocalSocket::readyRead, caller, [caller] {
                if (!caller->readAll().contains(kRaise.toByteArray()))
                    return;
                BringMainWindowForward();
                caller->write(kRaised.data(), kRaised.size());
                caller->flush();
                caller->disconnectFromServer();
            });
        }
    });
    return true;
}

bool CTrainerBeacon::CallRunningTrainer(const std::string& folder)
{
    QLocalSocket socket;
    socket.connectToServer(BeaconName(folder));
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(kRaise.data(), kRaise.size());
    if (!socket.waitForBytesWritten(1000))
        return false;
    QByteArray answer;
    while (!answer.contains(kRaised.toByteArray()) && socket.waitForReadyRead(kAnswerWaitMs))
        answer += socket.readAll();
    return answer.contains(kRaised.toByteArray());
}
