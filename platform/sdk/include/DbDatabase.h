#pragma once
// The drawing database: objects by handle, symbol tables and header values.
#include <cstdint>
#include <memory>
#include <vector>

#include "CmColor.h"
#include "DbObject.h"
#include "OdaDefs.h"

// One annotation scale of the drawing.
struct OD_SDK_API OdDbScaleEntry {
  OdString name;
  double paperUnits = 1.0;
  double drawingUnits = 1.0;
  double factor() const { return drawingUnits == 0.0 ? 0.0 : paperUnits / drawingUnits; }
};

struct OdDbStub {
  OdDbDatabase* db = nullptr;
  OdDbHandle handle;
  OdDbObject* object = nullptr;  // the database's reference
  bool erased = false;
  std::uint64_t writes = 0;  // the object's write checks, its addition included
};

class OD_SDK_API OdDbDatabase : public OdRxObject {
  OD_RX_DECLARE_MEMBERS(OdDbDatabase);

 public:
  // A database with its tables and the default records ("0", "Continuous", ...).
  static OdSmartPtr<OdDbDatabase> createObject(bool withDefaults = true);
  OdDbDatabase();
  ~OdDbDatabase() override;

  // Counts every write an object of the drawing was enabled for, and every change of the drawing's own settings:
  // a count that has not moved means nothing was written. (A write may leave the drawing as it was.)
  std::uint64_t writeCount() const { return m_writes; }
  // The same count for one object (its addition is its first write), and for the drawing's own settings alone.
  std::uint64_t writeCount(const OdDbObjectId& id) const { return id.stub() ? id.stub()->writes : 0; }
  std::uint64_t settingsWriteCount() const { return m_settingsWrites; }
  // A change of the drawing's own settings.
  void noteWrite() const {
    ++m_writes;
    ++m_settingsWrites;
  }
  // A write an object of the drawing was enabled for.
  void noteWrite(OdDbStub* object) const {
    ++m_writes;
    ++object->writes;
  }

  void addRef() override { ++m_nRefs; }
  void release() override {
    if (--m_nRefs == 0) delete this;
  }
  long numRefs() const override { return m_nRefs; }

  // Adds an object; a null handle takes the next free one. Raises OdError(eDuplicateKey) for a handle in use.
  OdDbObjectId addOdDbObject(OdDbObject* obj, const OdDbObjectId& ownerId = OdDbObjectId(),
                             const OdDbHandle& handle = OdDbHandle());
  OdDbObjectId getOdDbObjectId(const OdDbHandle& h) const;
  bool isHandleUsed(const OdDbHandle& h) const { return !getOdDbObjectId(h).isNull(); }
  OdDbHandle handseed() const { return m_handseed; }
  void setHandseed(const OdDbHandle& h) { m_handseed = h; }
  // Every object in the order it was added.
  OdDbObjectIdArray allObjectIds() const;
  // The same one at a time: how many, and the i-th.
  size_t numObjects() const { return m_stubCount; }
  OdDbObjectId objectIdAt(size_t i) const { return OdDbObjectId(stubAt(i)); }

  // Model space: the drawing's top-level entities and groups, in order.
  const OdDbObjectIdArray& modelSpaceIds() const { return m_modelSpace; }
  OdDbObjectId appendToModelSpace(OdDbObject* obj, const OdDbHandle& handle = OdDbHandle());

  OdDbObjectId getBlockTableId() const { return m_blockTable; }
  OdDbObjectId getLayerTableId() const { return m_layerTable; }
  OdDbObjectId getLinetypeTableId() const { return m_linetypeTable; }
  OdDbObjectId getRegAppTableId() const { return m_regAppTable; }
  OdDbObjectId getTextStyleTableId() const { return m_textStyleTable; }
  OdDbObjectId getDimStyleTableId() const { return m_dimStyleTable; }
  OdDbObjectId getUCSTableId() const { return m_ucsTable; }
  OdDbObjectId getViewportTableId() const { return m_viewportTable; }
  OdDbObjectId getViewTableId() const { return m_viewTable; }
  OdDbObjectId getNamedObjectsDictionaryId() const { return m_nod; }
  // The table with this record class, or a null id.
  OdDbObjectId tableIdForRecordClass(const OdRxClass* recordClass) const;
  void registerTable(const OdDbObjectId& tableId);
  // Creates the default records that are missing.
  void ensureDefaultRecords();

  OdDbObjectId getLayerZeroId() const;
  OdDbObjectId getLinetypeContinuousId() const;
  OdDbObjectId getLinetypeByLayerId() const;
  OdDbObjectId getLinetypeByBlockId() const;
  OdDbObjectId getTextStyleStandardId() const;
  OdDbObjectId getDimStyleStandardId() const;
  // The current text and dimension styles, which new objects take; "Standard" until one is set, and again once
  // the one set is erased. Raise OdError(eInvalidInput) for an id that is not a style of that kind here.
  OdDbObjectId getTEXTSTYLE() const;
  void setTEXTSTYLE(const OdDbObjectId& id);
  OdDbObjectId getDIMSTYLE() const;
  void setDIMSTYLE(const OdDbObjectId& id);
  // The named-objects dictionary's "ACAD_MLINESTYLE" dictionary, made when asked for and missing ("Standard" is
  // one of the default records); the current multiline style, "Standard" until one is set.
  OdDbObjectId getMLStyleDictionaryId(bool createIfNotFound = true);
  OdDbObjectId getCMLSTYLE() const;
  void setCMLSTYLE(const OdDbObjectId& id);
  // The same for multileader styles: "ACAD_MLEADERSTYLE", whose "Standard" new multileaders take.
  OdDbObjectId getMLeaderStyleDictionaryId(bool createIfNotFound = true);
  OdDbObjectId getCMLEADERSTYLE() const;
  // The "ACAD_LAYOUT" dictionary of layouts by name; "Model" is one of the default records.
  OdDbObjectId getLayoutDictionaryId(bool createIfNotFound = true);
  OdDbObjectId findLayoutNamed(const OdString& name) const;
  // The current layout ("Model" until one is set, and again once the one set is erased). Raises
  // OdError(eInvalidInput) for an id that is no layout of this drawing.
  OdDbObjectId currentLayoutId() const;
  void setCurrentLayout(const OdDbObjectId& id);
  // The model-space block; the stand-in lets the model layout stand for it.
  OdDbObjectId getModelSpaceId() const { return findLayoutNamed(L"Model"); }
  // The viewport the user works through: the current layout's active viewport in paper space, the "*Active"
  // model view tile in model space.
  OdDbObjectId activeViewportId() const;
  // The number of the current viewport; 1 is paper space itself.
  std::int16_t getCVPORT() const { return m_cvport; }
  void setCVPORT(std::int16_t n) {
    noteWrite();
    m_cvport = n;
  }
  // The same for table styles: "ACAD_TABLESTYLE", whose "Standard" new tables take.
  OdDbObjectId getTableStyleDictionaryId(bool createIfNotFound = true);
  OdDbObjectId tablestyle() const;

  // Header values.
  int getLUNITS() const { return m_lunits; }
  void setLUNITS(int v) {
    noteWrite();
    m_lunits = v;
  }
  int getLUPREC() const { return m_luprec; }
  void setLUPREC(int v) {
    noteWrite();
    m_luprec = v;
  }
  int getAUNITS() const { return m_aunits; }
  void setAUNITS(int v) {
    noteWrite();
    m_aunits = v;
  }
  int getAUPREC() const { return m_auprec; }
  void setAUPREC(int v) {
    noteWrite();
    m_auprec = v;
  }
  int getMEASUREMENT() const { return m_measurement; }
  void setMEASUREMENT(int v) {
    noteWrite();
    m_measurement = v;
  }
  // Segments per control-point span of a spline-fit polyline.
  short getSPLINESEGS() const { return m_splinesegs; }
  void setSPLINESEGS(short v) {
    noteWrite();
    m_splinesegs = v;
  }
  bool getTILEMODE() const { return m_tilemode; }
  void setTILEMODE(bool v) {
    noteWrite();
    m_tilemode = v;
  }
  // True while the drawing uses colour-dependent plot styles.
  bool getPSTYLEMODE() const { return m_pstylemode; }
  void setPSTYLEMODE(bool v) {
    noteWrite();
    m_pstylemode = v;
  }
  // Names of the named plot styles the drawing knows.
  const OdArray<OdString>& plotStyleNames() const { return m_plotStyles; }
  void setPlotStyleNames(const OdArray<OdString>& names) {
    noteWrite();
    m_plotStyles = names;
  }
  bool isKnownPlotStyleName(const OdString& name) const;

  // The current settings of new entities: layer ("0" until one is set, and again once it is erased), linetype
  // (ByLayer likewise), lineweight, colour, linetype scale, transparency and plot-style name. The setters raise
  // OdError(eInvalidInput) for a record of another kind or drawing, an invalid lineweight or a scale that is not
  // positive.
  OdDbObjectId getCLAYER() const;
  void setCLAYER(const OdDbObjectId& id);
  OdDbObjectId getCELTYPE() const;
  void setCELTYPE(const OdDbObjectId& id);
  OdDb::LineWeight getCELWEIGHT() const { return m_celweight; }
  void setCELWEIGHT(OdDb::LineWeight w);
  OdCmColor getCECOLOR() const { return m_cecolor; }
  void setCECOLOR(const OdCmColor& c) {
    noteWrite();
    m_cecolor = c;
  }
  double getCELTSCALE() const { return m_celtscale; }
  void setCELTSCALE(double s);
  OdCmTransparency getCETRANSPARENCY() const { return m_cetransparency; }
  void setCETRANSPARENCY(const OdCmTransparency& t) {
    noteWrite();
    m_cetransparency = t;
  }
  OdString getCPLOTSTYLE() const { return m_cplotstyle; }
  // Only a name the drawing knows, as for an entity's plot style: new entities take it.
  OdResult setCPLOTSTYLE(const OdString& name) {
    if (!isKnownPlotStyleName(name)) return eKeyNotFound;
    noteWrite();
    m_cplotstyle = name;
    return eOk;
  }
  // The units of blocks inserted into the drawing, as a block record's insert units.
  int getINSUNITS() const { return m_insunits; }
  void setINSUNITS(int units) {
    noteWrite();
    m_insunits = units;
  }

  // The current user coordinate system (the working plane).
  OdGePoint3d getUCSORG() const { return m_ucsOrg; }
  OdGeVector3d getUCSXDIR() const { return m_ucsX; }
  OdGeVector3d getUCSYDIR() const { return m_ucsY; }
  // Orthonormalises the axes; raises OdError(eInvalidInput) for zero or parallel axes.
  void setUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);

  OdString getCANNOSCALE() const { return m_cannoscale; }
  void setCANNOSCALE(const OdString& name) {
    noteWrite();
    m_cannoscale = name;
  }
  const std::vector<OdDbScaleEntry>& scales() const { return m_scales; }
  void setScales(const std::vector<OdDbScaleEntry>& s) {
    noteWrite();
    m_scales = s;
  }
  const OdDbScaleEntry* findScale(const OdString& name) const;

 private:
  mutable std::uint64_t m_writes = 0, m_settingsWrites = 0;
  long m_nRefs = 1;
  // The stubs in blocks that never move, so that ids stay valid and the stubs of objects added together (an owner
  // and its records) lie together in memory.
  static constexpr size_t kStubsPerBlock = 512;
  OdDbStub* stubAt(size_t i) const { return &m_stubBlocks[i / kStubsPerBlock][i % kStubsPerBlock]; }
  std::vector<std::unique_ptr<OdDbStub[]>> m_stubBlocks;
  size_t m_stubCount = 0;
  std::map<std::uint64_t, OdDbStub*> m_byHandle;
  OdDbHandle m_handseed{0x20};
  OdDbObjectIdArray m_modelSpace;
  OdDbObjectId m_blockTable, m_layerTable, m_linetypeTable, m_regAppTable, m_nod;
  OdDbObjectId m_textStyleTable, m_dimStyleTable;
  OdDbObjectId m_ucsTable, m_viewportTable;
  OdDbObjectId m_viewTable;
  OdDbObjectId m_textStyle, m_dimStyle;
  OdDbObjectId m_mlineStyle;
  OdDbObjectId m_clayer, m_celtype;
  OdDb::LineWeight m_celweight = OdDb::kLnWtByLayer;
  OdCmColor m_cecolor;
  double m_celtscale = 1.0;
  OdCmTransparency m_cetransparency;
  OdString m_cplotstyle{L"ByLayer"};
  int m_insunits = 0;
  OdDbObjectIdArray m_tables;
  int m_lunits = 2, m_luprec = 4, m_aunits = 0, m_auprec = 0, m_measurement = 0;
  short m_splinesegs = 8;
  bool m_tilemode = true, m_pstylemode = true;
  OdArray<OdString> m_plotStyles;
  OdGePoint3d m_ucsOrg;
  OdGeVector3d m_ucsX{1, 0, 0}, m_ucsY{0, 1, 0};
  OdString m_cannoscale{L"1:1"};
  OdDbObjectId m_currentLayout;
  std::int16_t m_cvport = 2;
  std::vector<OdDbScaleEntry> m_scales;
};
using OdDbDatabasePtr = OdSmartPtr<OdDbDatabase>;
