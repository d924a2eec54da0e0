#pragma once
// IDs of the host's document model: interfaces, classes, implementations.
// Numbers that plug-ins rely on are the host's published ones; the others
// (marked "host") sit in the 0x5000 block, kept apart from them.
#include "host/base/IDs.h"
#include "host/objects/HostIDs.h"

// Interfaces
constexpr PMIID IID_IDOCUMENT{0xE02};
constexpr PMIID IID_ISPREADLIST{0x501};
constexpr PMIID IID_ISPREAD{0x502};
constexpr PMIID IID_ILAYERLIST{0x301};
constexpr PMIID IID_IDOCUMENTLAYER{0x5001};       // host
constexpr PMIID IID_ISPREADLAYER{0x5002};         // host
constexpr PMIID IID_IHIERARCHY{0x2C04};
constexpr PMIID IID_IGEOMETRY{0x16C8};
constexpr PMIID IID_IITEMLOCKDATA{0x2C19};
constexpr PMIID IID_IGRAPHICFRAMEDATA{0x16CD};
constexpr PMIID IID_ITEXTFRAMECOLUMN{0xCA12};
constexpr PMIID IID_ITEXTMODEL{0x5003};           // host
constexpr PMIID IID_IFRAMELIST{0x5004};           // host
constexpr PMIID IID_IGRAPHICITEMDATA{0x5005};     // host: the bytes of a placed file
constexpr PMIID IID_ISWATCHLIST{0x5006};          // host
constexpr PMIID IID_ICOLORDATA{0x1F01};
constexpr PMIID IID_IRENDERINGOBJECT{0x14C};      // a swatch (its name); also the swatch-list protocol
constexpr PMIID IID_ITINTDATA{0x1F0E};
constexpr PMIID IID_IOBSERVER{0x11A};
constexpr PMIID IID_IPAGEITEMUTILS{0x2C2F};
constexpr PMIID IID_IFRAMEUTILS{0x2C38};
constexpr PMIID IID_IPATHUTILS{0x2C39};
constexpr PMIID IID_ISWATCHUTILS{0x16108};
constexpr PMIID IID_ISELECTIONUTILS{0x16103};
constexpr PMIID IID_ISELECTIONMANAGER{0x5007};    // host
constexpr PMIID IID_ISELECTIONINTEGRATOR{0x19E};
constexpr PMIID IID_ILAYOUTTARGET{0x17F};
constexpr PMIID IID_ITEXTTARGET{0x27E};
constexpr PMIID IID_ILAYOUTSELECTIONSUITE{0x5008};  // host
constexpr PMIID IID_ICONVERSIONPROVIDER{0x5009};    // host
constexpr PMIID IID_IALERTPREFERENCES{0x500A};      // host: don't-show-again choices
constexpr PMIID IID_IACTIVECONTEXT{0x500B};         // host: protocol of changes of the front document
constexpr PMIID IID_IOWNEDITEMS{0x500C};          // host: items anchored in a text
constexpr PMIID IID_ITABLELIST{0x500D};           // host: the tables of a story
constexpr PMIID IID_ITABLEMODEL{0x500E};          // host: the cells of a table
constexpr PMIID IID_ITEXTATTRIBUTES{0x21B};
constexpr PMIID IID_ITEXTATTRUID{0x1B01};
constexpr PMIID IID_ITEXTATTRFONT{0x1B0D};

// Classes
constexpr ClassID kDocBoss{0x5101};
constexpr ClassID kWorkspaceBoss{0x5102};       // the session workspace (application defaults)
constexpr ClassID kDocWorkspaceBoss{0x5103};
constexpr ClassID kSpreadBoss{0x5104};
constexpr ClassID kSpreadLayerBoss{0x5105};
constexpr ClassID kDocumentLayerBoss{0x5106};
constexpr ClassID kSplineItemBoss{0x6201};
constexpr ClassID kGroupItemBoss{0x5107};
constexpr ClassID kMultiColumnItemBoss{0x5108};
constexpr ClassID kFrameItemBoss{0x5109};      // one text column
constexpr ClassID kTextStoryBoss{0x510A};
constexpr ClassID kEPSItem{0x6601};
constexpr ClassID kImageItem{0x510B};
constexpr ClassID kSwatchBoss{0x510C};
constexpr ClassID kNoneSwatchBoss{0x510D};
constexpr ClassID kAbstractSelectionBoss{0x510E};
constexpr ClassID kLayoutSelectionBoss{0x510F};
constexpr ClassID kTextSelectionBoss{0x5110};
// Messages the session's subject sends: the active selection changed (protocol
// IID_ISELECTIONMANAGER), the front document changed (protocol IID_IACTIVECONTEXT).
constexpr ClassID kSelectionChangedMessage{0x5111};      // host
constexpr ClassID kActiveContextChangedMessage{0x5112};  // host
constexpr ClassID kInlineBoss{0x5113};        // holds an inline or anchored page item in a text
constexpr ClassID kTableModelBoss{0x5114};
constexpr ClassID kTextAttrFontUIDBoss{0x1B2B};     // font family attribute
constexpr ClassID kTextAttrFontStyleBoss{0x1B02};   // font style attribute

// Services
constexpr ServiceID kConversionService{0x5201};

// Implementations the model registers (plug-ins may put them on their own classes).
constexpr ImplementationID kDocumentImpl{0x5301};
constexpr ImplementationID kWorkspaceImpl{0x5302};
constexpr ImplementationID kSpreadListImpl{0x5303};
constexpr ImplementationID kLayerListImpl{0x5304};
constexpr ImplementationID kDocumentLayerImpl{0x5305};
constexpr ImplementationID kSpreadImpl{0x5306};
constexpr ImplementationID kSpreadLayerImpl{0x5307};
constexpr ImplementationID kHierarchyImpl{0x5308};
constexpr ImplementationID kGeometryImpl{0x5309};
constexpr ImplementationID kItemLockDataImpl{0x530A};
constexpr ImplementationID kGraphicFrameDataImpl{0x530B};
constexpr ImplementationID kTextFrameColumnImpl{0x530C};
constexpr ImplementationID kTextModelImpl{0x530D};
constexpr ImplementationID kFrameListImpl{0x530E};
constexpr ImplementationID kGraphicItemDataImpl{0x530F};
constexpr ImplementationID kSwatchListImpl{0x5310};
constexpr ImplementationID kColorDataImpl{0x5311};
constexpr ImplementationID kRenderingObjectImpl{0x5312};
constexpr ImplementationID kTintDataImpl{0x5313};
constexpr ImplementationID kSubjectImpl{0x5314};
constexpr ImplementationID kPageItemUtilsImpl{0x5315};
constexpr ImplementationID kFrameUtilsImpl{0x5316};
constexpr ImplementationID kPathUtilsImpl{0x5317};
constexpr ImplementationID kSwatchUtilsImpl{0x5318};
constexpr ImplementationID kSelectionUtilsImpl{0x5319};
constexpr ImplementationID kSelectionManagerImpl{0x531A};
constexpr ImplementationID kSelectionIntegratorImpl{0x531B};
constexpr ImplementationID kLayoutTargetImpl{0x531C};
constexpr ImplementationID kTextTargetImpl{0x531D};
constexpr ImplementationID kLayoutSelectionSuiteImpl{0x531E};
constexpr ImplementationID kAlertPreferencesImpl{0x531F};
constexpr ImplementationID kTextAttributesImpl{0x5320};
constexpr ImplementationID kTextAttrUIDImpl{0x5321};
constexpr ImplementationID kTextAttrFontImpl{0x5322};
constexpr ImplementationID kOwnedItemsImpl{0x5323};
constexpr ImplementationID kTableListImpl{0x5324};
constexpr ImplementationID kTableModelImpl{0x5325};
