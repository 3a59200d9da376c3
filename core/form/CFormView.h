// A form view on a dialog template: the trainer's members on one side, the
// controls of the template on the other, and data exchange between them.
//
//   UpdateData(true)  controls -> members      UpdateData(false)  members -> controls
//
// DoDataExchange lists the bindings once (DDX_Text, DDX_Radio, DDX_Control);
// the direction comes from the CDataExchange. Every call that needs a window
// does nothing while the view has no site, so the state behind the form can
// be built, driven and destroyed without any window.
#pragma once

#include "core/form/Afx.h"
#include "core/form/CFormSite.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// A control of the form as the view sees it.
class CWnd {
public:
    CWnd() = default;
    CWnd(CFormSite* site, int id) : m_site(site), m_id(id) {}

    void EnableWindow(bool enable);
    void SetFocus();
    // What the control shows now, without touching the view's members.
    std::string GetWindowText() const;

private:
    CFormSite* m_site = nullptr;
    int m_id = 0;
};

// A bitmap resource by number. Loading checks that the program has it.
class CBitmap {
public:
    bool LoadBitmap(int resourceId);
    int GetResourceId() const { return m_resourceId; }

private:
    int m_resourceId = 0;
};

// A picture control, bound to its control by DDX_Control.
class CStatic {
public:
    void SetBitmap(const CBitmap& bitmap);

private:
    friend void DDX_Control(class CDataExchange*, int, CStatic&);
    CFormSite* m_site = nullptr;
    int m_id = 0;
};

class CDataExchange {
public:
    CDataExchange(CFormSite* site, bool saveAndValidate) : m_site(site), m_bSaveAndValidate(saveAndValidate) {}
    CFormSite* m_site;
    bool m_bSaveAndValidate;  // true: controls -> members
};

void DDX_Text(CDataExchange* dx, int id, std::string& value);
void DDX_Radio(CDataExchange* dx, int firstId, std::int32_t& value);
void DDX_Control(CDataExchange* dx, int id, CStatic& control);

class CFormView {
public:
    explicit CFormView(int templateId) : m_templateId(templateId) {}
    virtual ~CFormView() = default;
    CFormView(const CFormView&) = delete;
    CFormView& operator=(const CFormView&) = delete;

    int GetTemplateId() const { return m_templateId; }

    // Window services. All are harmless without a site.
    bool UpdateData(bool saveAndValidate = true);
    CWnd* GetDlgItem(int id);  // never null; an unknown id gives an inert control
    int MessageBox(std::string_view text, std::string_view caption = {}, std::uint32_t type = MB_OK);
    void SetMessageText(std::string_view text);
    void ResizeParentToFit();

    // Called by the framework.
    virtual void DoDataExchange(CDataExchange*) {}
    // The base's initial update transfers the members to the controls.
    virtual void OnInitialUpdate() { UpdateData(false); }
    // The message map: a notification `code` from control `id`; true when handled.
    virtual bool OnCommand(int code, int id) { (void)code; (void)id; return false; }
    virtual bool OnHelpInfo(const HELPINFO&) { return false; }

    void AttachSite(CFormSite* site);

private:
    int m_templateId;
    CFormSite* m_site = nullptr;
    std::map<int, CWnd> m_items;
};
