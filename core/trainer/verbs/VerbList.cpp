#include "core/trainer/verbs/VerbList.h"

#include <sys/mman.h>
#include <string>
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

namespace {

// A block on an address that is a multiple of its size: twice the size is
// mapped and the parts before and after the aligned block are unmapped.
void* MapAlignedBlock(std::size_t size)
{
    void* raw = ::mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const auto aligned = (start + size - 1) & ~(size - 1);
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const std::size_t tail = start + 2 * size - (aligned + size))
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    return reinterpret_cast<void*>(aligned);
}

} // namespace

VerbList::Node* VerbList::NewSlot()
{
    if (m_freeSlots) {
        Node* slot = m_freeSlots;
        m_freeSlots = slot->next;
        return slot;
    }
    if (!m_newest || m_newestUsed == kBlockSlots) {
        // Pages of a block are touched only as slots are handed out, so a
        // short list costs little more than its own entries. A list that
        // outgrows its first block is a long one: its further blocks ask for
        // huge pages, which spares most of the page faults of building it.
        void* memory = MapAlignedBlock(kBlockBytes);
#ifdef MADV_HUGEPAGE
        if (m_newest)
            ::madvise(memory, kBlockBytes, MADV_HUGEPAGE);
#endif
        auto* block = static_cast<Block*>(memory);
        block->older = m_newest;
        m_newest = block;
        m_newestUsed = 0;
    }
    return &m_newest->links[m_newestUsed++];
}

VerbList::Position VerbList::Link(Node* node)
{
    node->previous = m_end.previous;
    node->next = &m_end;
    m_end.previous->next = node;
    m_end.previous = node;
    ++m_count;
    return Position(node);
}

VerbList::Position VerbList::Append(VerbEntry entry)
{
    Node* node = NewSlot();
    ::new (EntryOf(node)) VerbEntry(std::move(entry));
    return Link(node);
}

VerbList::Position VerbList::AppendFields(std::string_view infinitive, std::string_view perfect,
                                          std::string_view participle, std::int32_t conjugation)
{
    Node* node = NewSlot();
    ::new (EntryOf(node)) VerbEntry{std::string(infinitive), std::string(perfect), std::string(participle), conjugation};
    return Link(node);
}

VerbList::Position VerbList::Remove(Position p)
{
    Node* node = p.m_node;
    Node* following = node->next;
    node->previous->next = following;
    following->previous = node->previous;
    EntryOf(node)->~VerbEntry();
    node->next = m_freeSlots;
    m_freeSlots = node;
    --m_count;
    return Position(following);
}

void VerbList::Clear()
{
    for (Node* node = m_end.next; node != &m_end; node = node->next)
        EntryOf(node)->~VerbEntry();
    while (m_newest) {
        Block* older = m_newest->older;
        ::munmap(m_newest, kBlockBytes);
        m_newest = older;
    }
    m_newestUsed = 0;
    m_freeSlots = nullptr;
    m_end.previous = &m_end;
    m_end.next = &m_end;
    m_count = 0;
}
