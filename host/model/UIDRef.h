/*
 * Names database objects by a database pointer and UIDs, as plain values that neither load the
 * objects nor hold a reference to them. A list keeps its UIDs in the order given, duplicates
 * included, and shares one database among them; GetRef turns an entry back into a single
 * reference. Reading at a bad index yields kInvalidUID instead of failing.
 */
#pragma once
// References to objects in databases: one object (UIDRef) or a list of
// objects of one database (UIDList).
#include <algorithm>
#include <vector>

#include "host/model/IPMStream.h"
#include "host/objects/IPMUnknown.h"

class IDataBase;

class HOST_API UIDRef {
 public:
  UIDRef() = default;
  UIDRef(IDataBase* db, UID uid) : db_(db), uid_(uid) {}
  IDataBase* GetDataBase() const { return db_; }
  UID GetUID() const { return uid_; }
  // The object is valid in its database.
  bool ExistsInDB() const;
  // Both parts must match: UID 5 in two databases names two different objects.
  friend bool operator==(const UIDRef& a, const UIDRef& b) { return a.db_ == b.db_ && a.uid_ == b.uid_; }
  friend bool operator!=(const UIDRef& a, const UIDRef& b) { return !(a == b); }
  static const UIDRef gNull;

 private:
  IDataBase* db_ = nullptr;
  UID uid_ = kInvalidUID;
};

class HOST_API UIDList {
 public:
  UIDList() = default;
  explicit UIDList(IDataBase* db) : db_(db) {}
  // An invalid UID gives an empty list that still knows its database; the constructor from a
  // vector takes its UIDs unfiltered.
  explicit UIDList(const UIDRef& ref) : db_(ref.GetDataBase()) { if (ref.GetUID() != kInvalidUID) uids_.push_back(ref.GetUID()); }
  UIDList(IDataBase* db, std::vector<UID> uids) : db_(db), uids_(std::move(uids)) {}

  IDataBase* GetDataBase() const { return db_; }
  int32 Length() const { return int32(uids_.size()); }
  bool IsEmpty() const { return uids_.empty(); }
  UID At(int32 i) const { return i >= 0 && i < Length() ? uids_[size_t(i)] : kInvalidUID; }
  UID operator[](int32 i) const { return At(i); }
  UIDRef GetRef(int32 i) const { return UIDRef(db_, At(i)); }
  // Index of a UID, -1 when absent.
  int32 Location(UID uid) const {
    auto it = std::find(uids_.begin(), uids_.end(), uid);
    // With UIDs 7, 9, 7 the location of 7 is 0: the first match counts.
    return it == uids_.end() ? -1 : int32(it - uids_.begin());
  }
  bool Contains(UID uid) const { return Location(uid) >= 0; }
  void Append(UID uid) { uids_.push_back(uid); }
  void Replace(int32 i, UID uid) { if (i >= 0 && i < Length()) uids_[size_t(i)] = uid; }
  const std::vector<UID>& UIDs() const { return uids_; }
  // Order matters: 5, 7 and 7, 5 are different lists.
  friend bool operator==(const UIDList& a, const UIDList& b) { return a.db_ == b.db_ && a.uids_ == b.uids_; }

 private:
  IDataBase* db_ = nullptr;
  std::vector<UID> uids_;
};

// The database, UID and reference of the object behind an interface.
HOST_API IDataBase* GetDataBase(const IPMUnknown* iface);
HOST_API UID GetUID(const IPMUnknown* iface);
HOST_API UIDRef GetUIDRef(const IPMUnknown* iface);
