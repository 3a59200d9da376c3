// One trainer per list, as the desktop sees it: the trainer that owns a list
// listens on a local socket named after the list's folder; a second trainer
// started on the same folder calls it, the running one brings its window to
// the front, and the second one ends. The name holds the user's id, so that
// the trainers of two users never meet.
#pragma once

#include <QObject>

#include <memory>
#include <string>

class QLocalServer;

class CTrainerBeacon : public QObject {
public:
    CTrainerBeacon();
    ~CTrainerBeacon() override;

    // Listens for later trainers on the list in `folder` (absolute). Only the
    // owner of the list's lock may call it: a socket left by a killed trainer
    // is removed first.
    bool Listen(const std::string& folder);

    // Asks the trainer running on `folder` to come to the front; true when it
    // answered.
    static bool CallRunningTrainer(const std::string& folder);

private:
    std::unique_ptr<QLocalServer> m_server;
};
