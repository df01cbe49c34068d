/*
 * Wraps a std::vector and gives it 32-bit sizes and checked element access. Indexing, first() and
 * last() go through at(), which throws OdError_InvalidIndex for a bad index, while iterators and
 * raw pointers bypass that check. As with the vector beneath, growth can move the elements, so
 * references, pointers and iterators taken earlier must not be kept across an append or insert.
 */
#pragma once
// The SDK's dynamic array, a thin layer over std::vector.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "OdError.h"

template <class T>
class OdArray {
 public:
  using size_type = unsigned int;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  OdArray() = default;
  // Sets capacity, not length: OdArray<int>(5) is empty. With braces the list constructor wins,
  // and OdArray<int>{5} holds the single element 5.
  explicit OdArray(size_type reserve) { m_v.reserve(reserve); }
  OdArray(std::initializer_list<T> l) : m_v(l) {}

  size_type size() const { return static_cast<size_type>(m_v.size()); }
  size_type length() const { return size(); }
  size_type logicalLength() const { return size(); }
  bool isEmpty() const { return m_v.empty(); }
  bool empty() const { return m_v.empty(); }

  T& operator[](size_type i) { return at(i); }
  const T& operator[](size_type i) const { return at(i); }
  T& at(size_type i) {
    if (i >= m_v.size()) throw OdError_InvalidIndex();
    return m_v[i];
  }
  const T& at(size_type i) const {
    if (i >= m_v.size()) throw OdError_InvalidIndex();
    return m_v[i];
  }
  const T& getAt(size_type i) const { return at(i); }
  T& first() { return at(0); }
  // On an empty array size() - 1 wraps to the largest unsigned value, which at() rejects, so the
  // call throws instead of reading before the start.
  T& last() { return at(size() - 1); }
  const T& first() const { return at(0); }
  const T& last() const { return at(size() - 1); }

  // Returns the index of the new element: the third append to an empty array gives 2.
  size_type append(const T& v) {
    m_v.push_back(v);
    return size() - 1;
  }
  OdArray& append(const OdArray& o) {
    m_v.insert(m_v.end(), o.m_v.begin(), o.m_v.end());
    return *this;
  }
  void push_back(const T& v) { m_v.push_back(v); }
  OdArray& insertAt(size_type i, const T& v) {
    // An index equal to the size is allowed and adds at the end; removeAt is stricter, since there
    // is no element at that position to remove.
    if (i > m_v.size()) throw OdError_InvalidIndex();
    m_v.insert(m_v.begin() + i, v);
    return *this;
  }
  OdArray& removeAt(size_type i) {
    if (i >= m_v.size()) throw OdError_InvalidIndex();
    m_v.erase(m_v.begin() + i);
    return *this;
  }
  OdArray& setAt(size_type i, const T& v) {
    at(i) = v;
    return *this;
  }
  bool contains(const T& v) const { return std::find(m_v.begin(), m_v.end(), v) != m_v.end(); }
  // Gives the first match by ==. On a miss index keeps its former value, so test the result before
  // using it.
  bool find(const T& v, size_type& index) const {
    auto it = std::find(m_v.begin(), m_v.end(), v);
    if (it == m_v.end()) return false;
    index = static_cast<size_type>(it - m_v.begin());
    return true;
  }
  void clear() { m_v.clear(); }
  // Shrinking drops elements from the end; growing adds value-initialised ones, such as 0 for
  // numbers.
  OdArray& setLogicalLength(size_type n) {
    m_v.resize(n);
    return *this;
  }
  // v fills just the added places: resizing {1, 2} to 4 with 9 gives {1, 2, 9, 9}.
  void resize(size_type n, const T& v) { m_v.resize(n, v); }
  void reserve(size_type n) { m_v.reserve(n); }

  iterator begin() { return m_v.begin(); }
  iterator end() { return m_v.end(); }
  const_iterator begin() const { return m_v.begin(); }
  const_iterator end() const { return m_v.end(); }
  // May be null for an empty array, so use it together with size().
  T* asArrayPtr() { return m_v.data(); }
  const T* getPtr() const { return m_v.data(); }

  friend bool operator==(const OdArray& a, const OdArray& b) { return a.m_v == b.m_v; }
  friend bool operator!=(const OdArray& a, const OdArray& b) { return a.m_v != b.m_v; }

 private:
  std::vector<T> m_v;
};
