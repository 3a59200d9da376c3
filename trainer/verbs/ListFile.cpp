// The view's side of the verb list file: reading it at construction, writing
// it back, and copying the entry at the cursor into the form's members.
#include "trainer/CMorvadoView.h"

void CMorvadoView::LoadCurrentVerb()
{
    const VerbEntry& entry = m_verbs.At(m_current);
    m_infinitive = entry.infinitive;
    m_perfect = entry.perfect;
    m_participle = entry.participle;
    m_conjugation = entry.conjugation;
}

VerbListStore& CMorvadoView::ListStore()
{
    if (VerbListStore* shared = VerbListStore::Attached())
        return *shared;
    if (!m_ownStore)
        m_ownStore = std::make_unique<VerbListStore>(kVerbListFileName);
    return *m_ownStore;
}

void CMorvadoView::LoadVerbList()
{
    ListStore().Load(m_verbs);
}

SaveResult CMorvadoView::SaveVerbList()
{
    const SaveResult result = ListStore().Save(m_verbs);
    m_saveFailed = !result.ok;
    return result;
}
