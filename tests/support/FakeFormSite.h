// A form site for logic tests: no window, just a record of what the view did
// to its controls and what it told the learner. Texts are Windows-1252 bytes,
// as the view hands them over.
//
// By default it knows every control of the trainer's form, in the template's
// starting state: all enabled except the three conjugation radio buttons,
// nothing checked, the result picture on the green check. A test "types" by
// writing texts[id] and "clicks a radio button" with CheckRadio before calling
// a handler, the way the learner would before pressing a button.
//
//     FakeFormSite site;
//     view.AttachSite(&site);
//     view.OnInitialUpdate();
//     site.texts[IDC_ANSWER] = "amo";
//     view.OnShowSolution();
//     QCOMPARE(site.bitmaps[IDC_RESULT], int(IDB_CHECK));
#pragma once

#include "core/form/CFormSite.h"
#include "core/resources/ResourceIds.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class FakeFormSite : public CFormSite {
public:
    struct Box {
        std::string text;
        std::string caption;  // empty: the application's title
    };

    // The trainer's form.
    FakeFormSite()
        : FakeFormSite({IDC_INFINITIVE, IDC_ANSWER, IDC_ADD_VERB, IDC_NEW_TASK, IDC_SHOW_SOLUTION,
                        IDC_PERFECT, IDC_PARTICIPLE, IDC_PROMPT, IDC_CONJ_E, IDC_CONJ_K, IDC_CONJ_KI,
                        IDC_SOLUTION, IDC_RESULT, IDC_GRADE, IDC_RANDOM_VERB, IDC_PREVIOUS_VERB,
                        IDC_NEXT_VERB, IDC_DELETE_VERB})
    {
        for (const int id : {IDC_CONJ_E, IDC_CONJ_K, IDC_CONJ_KI})
            enabled[id] = false;
        radioGroups[IDC_CONJ_E] = 3;
        bitmaps[IDC_RESULT] = IDB_CHECK;
    }

    // Any other form: these controls, all enabled, no radio group.
    explicit FakeFormSite(std::initializer_list<int> ids)
    {
        for (const int id : ids)
            enabled[id] = true;
    }

    std::string GetControlText(int id) const override
    {
        const auto it = texts.find(id);
        return it == texts.end() ? std::string() : it->second;
    }

    void SetControlText(int id, std::string_view text) override { texts[id] = std::string(text); }

    int GetCheckedRadio(int firstId) const override
    {
        const auto it = checkedRadio.find(firstId);
        return it == checkedRadio.end() ? -1 : it->second;
    }

    // An index outside the group leaves every button unchecked.
    void CheckRadio(int firstId, int index) override
    {
        const auto size = radioGroups.find(firstId);
        const bool inGroup = size != radioGroups.end() && index >= 0 && index < size->second;
        checkedRadio[firstId] = inGroup ? index : -1;
    }

    void EnableControl(int id, bool enable) override { enabled[id] = enable; }

    bool IsControlEnabled(int id) const
    {
        const auto it = enabled.find(id);
        return it != enabled.end() && it->second;
    }

    void SetControlBitmap(int id, int bitmapId) override { bitmaps[id] = bitmapId; }

    int MessageBox(std::string_view text, std::string_view caption, std::uint32_t type) override
    {
        boxes.push_back({std::string(text), std::string(caption)});
        return (type & MB_YESNO) ? yesNoAnswer : IDOK;
    }

    void FocusControl(int id) override { focus = id; }

    void SetMessageText(std::string_view text) override { statusMessage = std::string(text); }

    void RecalcParentLayout() override {}

    // The radio button checked in the group that starts at firstId (-1: none).
    int Checked(int firstId = IDC_CONJ_E) const { return GetCheckedRadio(firstId); }

    // The last message box's text, or "" when none was shown.
    std::string LastBoxText() const { return boxes.empty() ? std::string() : boxes.back().text; }

    std::map<int, std::string> texts;
    std::map<int, int> radioGroups;   // first button -> number of buttons
    std::map<int, int> checkedRadio;  // first button -> checked index
    std::map<int, bool> enabled;
    std::map<int, int> bitmaps;       // picture control -> bitmap resource
    std::vector<Box> boxes;
    std::string statusMessage;        // "" is the idle prompt
    int focus = 0;                    // the control given the focus last
    int yesNoAnswer = IDYES;          // what the learner answers a Ja/Nein box
};
