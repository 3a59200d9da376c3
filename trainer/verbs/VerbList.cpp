/*
 * Links and unlinks the heap nodes of the ring, which the list owns: Append allocates them,
 * Remove, Clear and the destructor free them.
 */
#include "trainer/verbs/VerbList.h"

#include <utility>

VerbList::VerbList()
{
    m_end.previous = &m_end;
    m_end.next = &m_end;
}

VerbList::~VerbList()
{
    Clear();
}

VerbList::Position VerbList::Append(VerbEntry entry)
{
    auto* node = new EntryNode{{m_end.previous, &m_end}, std::move(entry)};
    // In an empty list m_end.previous is m_end itself, so this also sets First().
    m_end.previous->next = node;
    m_end.previous = node;
    ++m_count;
    return Position(node);
}

VerbList::Position VerbList::Remove(Position p)
{
    Node* node = p.m_node;
    // Read before the delete, which frees the node's links too.
    Node* following = node->next;
    node->previous->next = following;
    following->previous = node->previous;
    delete static_cast<EntryNode*>(node);
    --m_count;
    return Position(following);
}

void VerbList::Clear()
{
    Node* node = m_end.next;
    while (node != &m_end) {
        Node* following = node->next;
        delete static_cast<EntryNode*>(node);
        node = following;
    }
    m_end.previous = &m_end;
    m_end.next = &m_end;
    m_count = 0;
}
