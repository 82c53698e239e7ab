#pragma once
// A list of at most `capacity` records, newest first, read like a vector
// (front() is the newest). Once full, a new record takes the slot of the
// oldest, so the strings it holds keep their storage and no record moves.
#include <compare>
#include <cstddef>
#include <iterator>
#include <vector>

namespace zt {

template <class T>
class NewestFirst {
public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = const T&;
  using const_reference = const T&;

  class const_iterator {
  public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    const_iterator(const NewestFirst* list, std::size_t i) : list_(list), i_(static_cast<difference_type>(i)) {}
    reference operator*() const { return (*list_)[static_cast<std::size_t>(i_)]; }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }
    const_iterator& operator++() { ++i_; return *this; }
    const_iterator operator++(int) { const_iterator t = *this; ++i_; return t; }
    const_iterator& operator--() { --i_; return *this; }
    const_iterator operator--(int) { const_iterator t = *this; --i_; return t; }
    const_iterator& operator+=(difference_type n) { i_ += n; return *this; }
    const_iterator& operator-=(difference_type n) { i_ -= n; return *this; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.i_ - b.i_; }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }

  private:
    const NewestFirst* list_ = nullptr;
    difference_type i_ = 0;
  };
  using iterator = const_iterator;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;
  using reverse_iterator = const_reverse_iterator;

  explicit NewestFirst(std::size_t capacity) : capacity_(capacity) { slots_.reserve(capacity); }

  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  std::size_t capacity() const { return capacity_; }

  // 0 is the newest.
  const T& operator[](std::size_t i) const {
    std::size_t at = oldest_ + slots_.size() - 1 - i;
    if (at >= slots_.size()) at -= slots_.size();
    return slots_[at];
  }
  const T& front() const { return (*this)[0]; }
  const T& back() const { return (*this)[size() - 1]; }

  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

  void clear() {
    slots_.clear();
    oldest_ = 0;
  }

  // The slot of a new newest record, for the caller to fill: a fresh one
  // while there is room, else the oldest record's, holding its old values.
  // It stays where it is until `capacity` more records come.
  T& add_newest() {
    if (slots_.size() < capacity_) {
      // A copied list has only the room it needed; keep the slots in place.
      if (slots_.capacity() < capacity_) slots_.reserve(capacity_);
      return slots_.emplace_back();
    }
    T& slot = slots_[oldest_];
    if (++oldest_ == slots_.size()) oldest_ = 0;
    return slot;
  }

  friend bool operator==(const NewestFirst& a, const NewestFirst& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!(a[i] == b[i])) return false;
    return true;
  }

private:
  std::vector<T> slots_;  // oldest_ first, in the order they came
  std::size_t oldest_ = 0;
  std::size_t capacity_;
};

}  // namespace zt
