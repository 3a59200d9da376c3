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
#include "core/resources/ResourceIds.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// A control of the form as the view sees it; without a site it does nothing.
class CWnd {
public:
    CWnd(CFormSite* site = nullptr, int id = 0) : m_site(site), m_id(id) {}
    void EnableWindow(bool enable) { if (m_site) m_site->EnableControl(m_id, enable); }
    void SetFocus() { if (m_site) m_site->FocusControl(m_id); }
    // What the control shows now, without touching the view's members.
    std::string GetWindowText() const { return m_site ? m_site->GetControlText(m_id) : std::string(); }

protected:
    friend void DDX_Control(class CDataExchange*, int, class CStatic&);
    CFormSite* m_site;
    int m_id;
};

// A bitmap resource by number. Loading checks that the program has it.
class CBitmap {
public:
    bool LoadBitmap(int resourceId) { return (m_resourceId = IsBitmapResource(resourceId) ? resourceId : 0) != 0; }
    int GetResourceId() const { return m_resourceId; }

private:
    int m_resourceId = 0;
};

// A picture control, bound to its control by the first DDX_Control.
class CStatic : public CWnd {
public:
    using CWnd::CWnd;
    void SetBitmap(const CBitmap& bitmap) { if (m_site) m_site->SetControlBitmap(m_id, bitmap.GetResourceId()); }
};

class CDataExchange {
public:
    CDataExchange(CFormSite* site, bool saveAndValidate) : m_site(site), m_bSaveAndValidate(saveAndValidate) {}
    CFormSite* m_site;
    bool m_bSaveAndValidate;  // true: controls -> members
};

inline void DDX_Text(CDataExchange* dx, int id, std::string& value)
{
    if (dx->m_bSaveAndValidate)
        value = dx->m_site->GetControlText(id);
    else
        dx->m_site->SetControlText(id, value);
}

inline void DDX_Radio(CDataExchange* dx, int firstId, std::int32_t& value)
{
    if (dx->m_bSaveAndValidate)
        value = dx->m_site->GetCheckedRadio(firstId);
    else
        dx->m_site->CheckRadio(firstId, value);
}

inline void DDX_Control(CDataExchange* dx, int id, CStatic& control)
{
    if (!control.m_site)
        control = CStatic(dx->m_site, id);
}

class CFormView {
public:
    explicit CFormView(int templateId) : m_templateId(templateId) {}
    virtual ~CFormView() = default;
    CFormView(const CFormView&) = delete;
    CFormView& operator=(const CFormView&) = delete;

    int GetTemplateId() const { return m_templateId; }
    // The window layer attaches itself once the form's window exists, and
    // detaches (null) before either goes.
    void AttachSite(CFormSite* site) { m_site = site; m_items.clear(); }

    // Window services; all are harmless without a site.
    bool UpdateData(bool saveAndValidate = true)
    {
        if (!m_site)
            return false;
        CDataExchange dx(m_site, saveAndValidate);
        DoDataExchange(&dx);
        return true;
    }
    // Never null; the site ignores calls for an id that the form lacks.
    CWnd* GetDlgItem(int id) { return &m_items.try_emplace(id, m_site, id).first->second; }
    int MessageBox(std::string_view text, std::string_view caption = {}, std::uint32_t type = MB_OK)
    {
        return m_site ? m_site->MessageBox(text, caption, type) : (type & MB_YESNO) ? IDNO : IDOK;
    }
    void SetMessageText(std::string_view text) { if (m_site) m_site->SetMessageText(text); }
    void ResizeParentToFit() { if (m_site) m_site->RecalcParentLayout(); }

    // Called by the framework.
    virtual void DoDataExchange(CDataExchange*) {}
    // The base's initial update transfers the members to the controls.
    virtual void OnInitialUpdate() { UpdateData(false); }
    // The message map: a notification `code` from control `id`; true when handled.
    virtual bool OnCommand(int, int) { return false; }
    virtual bool OnHelpInfo(const HELPINFO&) { return false; }

private:
    int m_templateId;
    CFormSite* m_site = nullptr;
    std::map<int, CWnd> m_items;
};
