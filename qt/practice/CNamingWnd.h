// The compact window "Form bestimmen", beside the main window while a task of
// that kind waits for its answer:
//
//   Form          the form to be named, e.g. "monebamini"
//   Person        drop-down list: 1. Person, 2. Person, 3. Person
//   Numerus       Singular, Plural
//   Zeit          Präsens, Imperfekt, Futur1, Perfekt, Plusquamperfekt, Futur2
//   Aktiv/Passiv  Aktiv, Passiv
//   Modus         Indikativ, Konjunktiv, Imperativ, Infinitiv, Partizip,
//                 Gerundium, Gerundivum; shown only when more than the
//                 indicative is asked. A list the chosen mood does not use
//                 (the person of an infinitive) is disabled.
//   "Zeige Lösung" (the default button: Enter checks)
//
// Every list is named for screen readers and reached by Tab; the arrow keys
// or a typed letter choose in it. Each change goes to the owner at once, so
// that "Zeige Lösung" on the main form checks the same cell. Escape puts the
// window away; the task stays to be answered. The window opens where it
// leaves the main window's question, answer and solution free.
#pragma once

#include "core/trainer/conjugation/TaskCode.h"

#include <QDialog>

#include <functional>
#include <map>

class QComboBox;
class QLabel;
class QPushButton;

class CNamingWnd : public QDialog {
    Q_OBJECT
public:
    using ChoiceListener = std::function<void(const TaskCode&)>;

    // `onChoice` hears every change of the chosen cell; `onCheck` is the
    // press of "Zeige Lösung".
    CNamingWnd(QWidget* parent, ChoiceListener onChoice, std::function<void()> onCheck);

    // Shows `form` (screen text), the lists back at their first entries
    // (the mood's list only `withMoods`), beside the main window, activated,
    // the focus on "Person".
    void Open(const QString& form, bool withMoods = false);
    // The cell the lists show, the fields its mood does not use at their
    // canonical values (FormCells.h).
    TaskCode Choice() const;

    QComboBox* List(int id) const;
    QLabel* FormLabel() const { return m_form; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TellChoice();
    Mood ChosenMood() const;
    void EnableFieldsOfMood();

    ChoiceListener m_onChoice;
    std::function<void()> m_onCheck;
    QLabel* m_form = nullptr;
    std::map<int, QComboBox*> m_lists;
    std::map<int, QLabel*> m_labels;
};
