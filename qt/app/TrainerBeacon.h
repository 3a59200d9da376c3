// One trainer per list, as the desktop sees it: the trainer that owns a list
// listens on a local socket named after the list's folder; a second trainer
// started on the same folder calls it, the running one brings its window to
// the front, and the second one ends.
//
// The sockets live in a folder only the user can enter (the session's
// runtime folder, or else a private folder of the user's in /tmp), and both
// ends check that the other runs as the same user, so the trainers of two
// users never meet. Plain sockets watched by the event loop: a trainer needs
// no network library for this, and starts the faster for it.
#pragma once

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

class CTrainerBeacon : public QObject {
public:
    CTrainerBeacon();
    ~CTrainerBeacon() override;

    // Listens for later trainers on the list in `folder` (absolute). Only the
    // owner of the list's lock may call it: a socket left by a killed trainer
    // is removed first.
    bool Listen(const std::string& folder);

    // Asks the trainer running on `folder` to come to the front.
    enum class Answer {
        kAnswered,  // it came to the front
        kNobody,    // nobody listens: the trainer is ending, or none runs
        kSilent,    // it listens but did not answer within a second (it is
                    // stopped, or hangs): a second window must say so at once
    };
    static Answer Ask(const std::string& folder);
    // Ask, true when it answered.
    static bool CallRunningTrainer(const std::string& folder) { return Ask(folder) == Answer::kAnswered; }

private:
    struct Caller;
    void AcceptCallers();
    void ServeCaller(Caller* caller);
    void DropCaller(Caller* caller);

    int m_listener = -1;
    std::string m_path;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::vector<std::unique_ptr<Caller>> m_callers;
};
