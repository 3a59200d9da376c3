// The application object: the command line, the settings store, the one
// main frame with its form, the input pre-translation, the message loop and
// the one way a run ends. A program derives it from CWinApp, overrides
// InitInstance (and PreTranslateMessage for a first look at input) and makes
// it in main, inside the Qt application: `CMyApp app; return app.Run();`.
//
// Run runs InitInstance and, when that succeeds, the message loop;
// ExitInstance runs at the end either way. Every ending goes through the main
// frame's closing, SaveAllModified first: the learner's close, SIGTERM, SIGINT
// and SIGHUP alike; after a signal nobody can answer, so LearnerAway() is
// true. When the display goes away, Qt ends the process from inside the loop;
// SaveAllModified and ExitInstance still run then, without any window.
#pragma once

#include "core/form/Afx.h"

#include <QStringList>

#include <memory>
#include <string>
#include <string_view>

class CFormView;
class CFrameWnd;

// What the command line asks for: a file to check (FileOpen) or nothing, and
// whether the splash pictures may be shown.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen };

    // One argument as given. Only "/" or "-" before "Embedding" or
    // "Automation" (any case) makes a switch; any other argument names a file,
    // so that an absolute path is a file like any other. After "--" every
    // argument names a file ("-- -Embedding" opens the file "-Embedding").
    void ParseParam(std::string_view argument);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
    bool m_bShowSplash = true;

private:
    bool m_optionsEnded = false;
};

class CWinApp {
public:
    CWinApp();  // named by its title from the string table
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The program's run, from main: the exit status.
    int Run();

    virtual bool InitInstance() { return true; }
    // True consumes the message; the base applies the frame's accelerators.
    virtual bool PreTranslateMessage(MSG* message);
    // The last step of a run; returns the exit status: 0, or 1 after a start
    // that could not open the file named on the command line.
    virtual int ExitInstance() { return m_exitCode; }
    // Runs `command`; false when nothing handles it.
    virtual bool OnCmdMsg(int) { return false; }
    // Asked before the main window closes; false keeps it open.
    virtual bool SaveAllModified() { return true; }

    // The arguments after the program's name; Run takes Qt's.
    void SetCommandLine(QStringList arguments) { m_arguments = std::move(arguments); }
    // The arguments that followed "--" on the command line, which Qt never
    // saw; Run puts them after Qt's, behind a "--" of their own.
    void SetOperands(QStringList operands) { m_operands = std::move(operands); }
    void ParseCommandLine(CCommandLineInfo& info) const;

    // The settings store under the maker's name and the application's title,
    // as Qt's organisation and application names. A settings file that is not
    // a regular file (a pipe would block the start for good) is left alone:
    // the key stays empty, nothing is stored, and SettingsNote() says why.
    void SetRegistryKey(std::string_view company);
    const std::string& GetRegistryKey() const { return m_registryKey; }
    const std::string& SettingsNote() const { return m_settingsNote; }
    // Room for `maxRecentFiles` in the recent-file list (stored, never shown).
    void LoadStdProfileSettings(int maxRecentFiles = 4) { m_maxRecentFiles = maxRecentFiles; }
    void AddToRecentFileList(const std::string& path);

    // Checks a file named on the command line (it must be a regular file that
    // opens; nothing is read from it), then makes the main frame with its
    // form and status bar and runs the form's initial update. False, with the
    // learner told, when either fails.
    bool ProcessShellCommand(const CCommandLineInfo& info);
    // Ctrl+N: the form's initial update again.
    void OnFileNew();

    // True once the run ends where nobody can answer a question.
    bool LearnerAway() const { return m_learnerAway; }
    // Ends the run as closing the window does, with nobody to answer.
    void EndWithoutLearner();

    CFrameWnd* m_pMainWnd = nullptr;

protected:
    // What ProcessShellCommand makes: the main frame and its form.
    virtual CFrameWnd* CreateMainFrame();
    virtual std::unique_ptr<CFormView> CreateView();

private:
    void WatchEndings();

    std::string m_appName;
    std::string m_registryKey;
    std::string m_settingsNote;
    int m_maxRecentFiles = 0;
    QStringList m_arguments;
    QStringList m_operands;
    int m_exitCode = 0;
    bool m_learnerAway = false;
    bool m_running = false;  // inside the message loop
};

// The one application object, or null.
CWinApp* AfxGetApp();
// Its main window, or null.
CFrameWnd* AfxGetMainWnd();
