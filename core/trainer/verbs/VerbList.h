// The learner's verbs in the order of the file, then in the order they were
// added. A doubly linked ring closed through one end marker that carries no
// entry, so that:
//
//     Next(last) == End(), Previous(End()) == last,
//     Next(End()) == First(), Previous(First()) == End().
//
// A Position stays valid while other entries are appended or removed; only
// removing its own entry (or Clear) invalidates it. Nothing ever reorders the
// list, and equal entries may stand in it any number of times.
//
// Storage: the links and the entries live apart, in large aligned blocks,
// each block holding the links of its slots side by side and the entries
// after them. A walk along the list then reads small links one after the
// other in memory instead of chasing scattered nodes, so a step costs about
// the same for a list of a thousand verbs as for one of a million, and a long
// list is built without one allocation per verb. A removed entry's slot is
// reused by the next append; blocks are given back by Clear and the
// destructor only.
//
// Why not a std::list: measured side by side in one bench/run, a std::list of
// entries (one node of about 128 bytes a verb) walks "Zufall" in 4.4 ns a
// step at 1,000 verbs but 25.4 ns at 1,000,000, since every step touches a
// new node; its walk is not flat, and it loads a million verbs in 11.5 times
// the time `wc -l` takes to read the file, over the limit of 10. This list
// walks in 1.7 and 2.2 ns a step and loads in about 8 times `wc -l`.
#pragma once

#include "core/trainer/conjugation/VerbEntry.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <string_view>

class VerbList {
    struct Node {
        Node* previous;
        Node* next;
    };
    struct Block;
    static constexpr std::size_t kBlockBytes = std::size_t(1) << 21;
    static constexpr std::size_t kBlockSlots =
        (kBlockBytes - 2 * sizeof(void*)) / (sizeof(Node) + sizeof(VerbEntry));
    struct Block {
        Node links[kBlockSlots];
        alignas(VerbEntry) unsigned char entries[kBlockSlots * sizeof(VerbEntry)];
        Block* older;
    };
    static_assert(sizeof(Block) <= kBlockBytes);

    // The entry of a link: its block is found by rounding the link's address
    // down to the block alignment. Never called with the end marker.
    static VerbEntry* EntryOf(const Node* node)
    {
        auto* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(node) & ~(kBlockBytes - 1));
        const std::size_t slot = static_cast<std::size_t>(node - block->links);
        return std::launder(reinterpret_cast<VerbEntry*>(block->entries + slot * sizeof(VerbEntry)));
    }

public:
    // A place in the list: an entry, the end marker, or (default-constructed)
    // nowhere at all, which is what the cursor holds before the list ever had
    // an entry.
    class Position {
    public:
        Position() = default;
        bool IsSet() const { return m_node != nullptr; }
        friend bool operator==(Position, Position) = default;

    private:
        friend class VerbList;
        explicit Position(Node* node) : m_node(node) {}
        Node* m_node = nullptr;
    };

    VerbList();
    ~VerbList();
    VerbList(const VerbList&) = delete;
    VerbList& operator=(const VerbList&) = delete;

    std::uint32_t Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    Position First() const { return Position(m_end.next); }
    Position Last() const { return Position(m_end.previous); }
    Position End() const { return Position(const_cast<Node*>(&m_end)); }
    Position Next(Position p) const { return Position(p.m_node->next); }
    Position Previous(Position p) const { return Position(p.m_node->previous); }
    bool IsEntry(Position p) const { return p.m_node != nullptr && p.m_node != &m_end; }

    // Requires an entry position.
    const VerbEntry& At(Position p) const { return *EntryOf(p.m_node); }

    // The new entry becomes the last one; returns its position.
    Position Append(VerbEntry entry);

    // Requires an entry position; returns the position that followed it,
    // which is End() when the last entry was removed.
    Position Remove(Position p);

    void Clear();

    // Read-only iteration, first to last.
    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = VerbEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = const VerbEntry*;
        using reference = const VerbEntry&;

        const_iterator() = default;
        reference operator*() const { return *EntryOf(m_node); }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() { m_node = m_node->next; return *this; }
        const_iterator operator++(int) { auto old = *this; ++*this; return old; }
        const_iterator& operator--() { m_node = m_node->previous; return *this; }
        const_iterator operator--(int) { auto old = *this; --*this; return old; }
        friend bool operator==(const_iterator, const_iterator) = default;

    private:
        friend class VerbList;
        explicit const_iterator(const Node* node) : m_node(node) {}
        const Node* m_node = nullptr;
    };

    const_iterator begin() const { return const_iterator(m_end.next); }
    const_iterator end() const { return const_iterator(&m_end); }

private:
    // The reader makes each entry in its place, straight from the file's text.
    friend void ParseVerbList(std::string_view bytes, VerbList& list);
    Position AppendFields(std::string_view infinitive, std::string_view perfect, std::string_view participle,
                          std::int32_t conjugation);
    Node* NewSlot();
    Position Link(Node* node);

    Node m_end;
    std::uint32_t m_count = 0;
    Block* m_newest = nullptr;       // blocks are chained from the newest
    std::size_t m_newestUsed = 0;    // slots of the newest block handed out
    Node* m_freeSlots = nullptr;     // removed slots, chained through `next`
};
