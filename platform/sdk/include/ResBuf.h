#pragma once
// Chains of typed values (XData and Xrecord contents).
#include <variant>

#include "DbObjectId.h"
#include "Ge.h"
#include "RxObject.h"

class OdDbDatabase;

class OdResBuf;
using OdResBufPtr = OdSmartPtr<OdResBuf>;

class OD_SDK_API OdResBuf : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(OdResBuf);

 public:
  enum ValueType {
    kRtNone = 5000,
    kDxfXdAsciiString = 1000,
    kDxfRegAppName = 1001,
    kDxfXdControlString = 1002,
    kDxfXdLayerName = 1003,
    kDxfXdBinaryChunk = 1004,
    kDxfXdHandle = 1005,
    kDxfXdXCoord = 1010,
    kDxfXdWorldXCoord = 1011,
    kDxfXdWorldXDisp = 1012,
    kDxfXdWorldXDir = 1013,
    kDxfXdReal = 1040,
    kDxfXdDist = 1041,
    kDxfXdScale = 1042,
    kDxfXdInteger16 = 1070,
    kDxfXdInteger32 = 1071,
  };
  // What kind of value a group code carries.
  enum DataKind { kString, kHandle, kPoint, kDouble, kInt16, kInt32, kNone };
  static DataKind kindOf(int restype);

  static OdResBufPtr newRb(int restype = kRtNone);
  static OdResBufPtr newRb(int restype, const OdString& s);
  static OdResBufPtr newRb(int restype, double d);
  static OdResBufPtr newRb(int restype, int i);
  static OdResBufPtr newRb(int restype, const OdGePoint3d& p);

  int restype() const { return m_type; }
  void setRestype(int t) { m_type = t; }
  const OdString& getString() const { return m_string; }
  void setString(const OdString& s) { m_string = s; }
  double getDouble() const { return m_double; }
  void setDouble(double d) { m_double = d; }
  int getInt16() const { return m_int; }
  bool getBool() const { return m_int != 0; }
  int getInt32() const { return m_int; }
  void setInt16(int i) { m_int = i; }
  void setInt32(int i) { m_int = i; }
  // A handle group's object in the drawing: the null id when the handle names none of its objects.
  OdDbObjectId getObjectId(OdDbDatabase* db) const;
  // Makes the group carry the id's handle.
  void setObjectId(const OdDbObjectId& id);
  const OdGePoint3d& getPoint3d() const { return m_point; }
  void setPoint3d(const OdGePoint3d& p) { m_point = p; }

  OdResBufPtr next() const { return m_next; }
  OdResBufPtr setNext(const OdResBufPtr& n) {
    m_next = n;
    return m_next;
  }
  OdResBufPtr last() const;
  OdResBufPtr copyChain() const;
  bool isEqualTo(const OdResBuf& o) const;

  void addRef() override { ++m_nRefs; }
  // Frees a chain node by node, never recursively, however long it is.
  void release() override;
  long numRefs() const override { return m_nRefs; }

 private:
  int m_type = kRtNone;
  OdString m_string;
  double m_double = 0.0;
  int m_int = 0;
  OdGePoint3d m_point;
  OdResBufPtr m_next;
  long m_nRefs = 1;
};
