/*
 * Passes what a form view does on to the site that shows it, and gives harmless answers while
 * there is none. UpdateData sends the view's DoDataExchange through the DDX functions, whose
 * direction depends on m_bSaveAndValidate: from the controls into the values when true, back again
 * when false. The DDX functions use the site unchecked, which UpdateData has tested for null
 * before.
 */
#include "core/form/CFormView.h"

#include "core/resources/ResourceIds.h"

void CWnd::EnableWindow(bool enable)
{
    if (m_site)
        m_site->EnableControl(m_id, enable);
}

void CWnd::SetFocus()
{
    if (m_site)
        m_site->FocusControl(m_id);
}

std::string CWnd::GetWindowText() const
{
    return m_site ? m_site->GetControlText(m_id) : std::string();
}

bool CBitmap::LoadBitmap(int resourceId)
{
    // An id that names no bitmap leaves 0 behind, also where a bitmap was loaded before.
    m_resourceId = IsBitmapResource(resourceId) ? resourceId : 0;
    return m_resourceId != 0;
}

void CStatic::SetBitmap(const CBitmap& bitmap)
{
    if (m_site)
        m_site->SetControlBitmap(m_id, bitmap.GetResourceId());
}

void DDX_Text(CDataExchange* dx, int id, std::string& value)
{
    if (dx->m_bSaveAndValidate)
        value = dx->m_site->GetControlText(id);
    else
        dx->m_site->SetControlText(id, value);
}

void DDX_Radio(CDataExchange* dx, int firstId, std::int32_t& value)
{
    if (dx->m_bSaveAndValidate)
        value = dx->m_site->GetCheckedRadio(firstId);
    else
        dx->m_site->CheckRadio(firstId, value);
}

void DDX_Control(CDataExchange* dx, int id, CStatic& control)
{
    if (control.m_site)
        return;  // bound by the first transfer only
    control.m_site = dx->m_site;
    control.m_id = id;
}

bool CFormView::UpdateData(bool saveAndValidate)
{
    if (!m_site)
        return false;
    CDataExchange dx(m_site, saveAndValidate);
    DoDataExchange(&dx);
    return true;
}

CWnd* CFormView::GetDlgItem(int id)
{
    CFormSite* site = (m_site && m_site->HasControl(id)) ? m_site : nullptr;
    // An id asked for again gets the same object, with the site it was first made with.
    return &m_items.try_emplace(id, site, id).first->second;
}

int CFormView::MessageBox(std::string_view text, std::string_view caption, std::uint32_t type)
{
    if (!m_site)
        return (type & MB_YESNO) ? IDNO : IDOK;
    return m_site->MessageBox(text, caption, type);
}

void CFormView::SetMessageText(std::string_view text)
{
    if (m_site)
        m_site->SetMessageText(text);
}

void CFormView::ResizeParentToFit()
{
    if (m_site)
        m_site->RecalcParentLayout();
}

void CFormView::AttachSite(CFormSite* site)
{
    m_site = site;
    // The items hold the former site's pointer and have to go with it; pointers from GetDlgItem
    // are not valid after this.
    m_items.clear();
}
