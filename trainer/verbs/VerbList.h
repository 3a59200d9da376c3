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
#pragma once

#include "trainer/verbs/VerbEntry.h"

#include <cstdint>
#include <iterator>

class VerbList {
    struct Node {
        Node* previous;
        Node* next;
    };
    struct EntryNode : Node {
        VerbEntry entry;
    };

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
    const VerbEntry& At(Position p) const { return static_cast<const EntryNode*>(p.m_node)->entry; }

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
        reference operator*() const { return static_cast<const EntryNode*>(m_node)->entry; }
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
    Node m_end;
    std::uint32_t m_count = 0;
};
