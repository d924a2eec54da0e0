/*
 * Gives the numbers by which interfaces, services, classes and implementations are looked up at
 * run time. The declaring functions join them: Register ties an implementation ID to a C++ class,
 * and DeclareClass or AddInToClass pairs it with an interface ID on a class ID. Code then asks an
 * object for an interface ID and gets the paired implementation. Within each of the four kinds a
 * number must stay unique.
 */
#pragma once
// IDs of files, placing and links. Numbers that plug-ins rely on are the
// host's published ones; the others (marked "host") sit in the 0x5700 block.
#include "host/base/IDs.h"
#include "host/base/Types.h"

// Interfaces
constexpr PMIID IID_IPLACEGUN{0x7302};
constexpr PMIID IID_IIMPORTMANAGER{0x7304};
constexpr PMIID IID_IIMPORTRESOURCECMDDATA{0x7307};
constexpr PMIID IID_IIMPORTPREFERENCES{0x7309};
constexpr PMIID IID_IPLACEITEMINFRAMECMDDATA{0x730A};
constexpr PMIID IID_IFILEOBJECT{0x8C0D};
constexpr PMIID IID_ILINK{0x8C3C};
constexpr PMIID IID_ILINKRESOURCE{0x8C3D};
constexpr PMIID IID_ILINKMANAGER{0x8C41};
constexpr PMIID IID_ILINKUTILS{0x8C57};
constexpr PMIID IID_IGEOMETRYUTILS{0x2C59};
constexpr PMIID IID_IURIUTILS{0x16204};
// On EPS and image items; the graphic's own box and matrix.
constexpr PMIID IID_IITEMTRANSFORM{0x5701};        // host
constexpr PMIID IID_IOUTLINEBOUNDS{0x5702};        // host
constexpr PMIID IID_ITRANSFORMCMDDATA{0x5703};     // host
constexpr PMIID IID_ILINKSCMDDATA{0x5704};         // host

// Services
constexpr ServiceID kImportService{0x7303};

// Classes
constexpr ClassID kClearPlaceGunCmdBoss{0x7306};
// Run by ImportCmd, with its arguments under IID_IIMPORTRESOURCECMDDATA.
constexpr ClassID kImportAndLoadPlaceGunCmdBoss{0x7310};
constexpr ClassID kPlaceItemInGraphicFrameCmdBoss{0x7313};
constexpr ClassID kFileObjectBoss{0x8C0B};
// Carries the service provider, the import manager and the import preferences together, so each
// can be reached from the others.
constexpr ClassID kImportProviderBoss{0x5801};     // host: the provider of the import service
constexpr ClassID kLinkBoss{0x5802};               // host
constexpr ClassID kLinkResourceBoss{0x5803};       // host
constexpr ClassID kTransformItemsCmdBoss{0x5804};  // host
constexpr ClassID kEmbedLinksCmdBoss{0x5805};      // host
constexpr ClassID kUnembedLinksCmdBoss{0x5806};    // host

// Implementations
constexpr ImplementationID kPlaceGunImpl{0x5901};
constexpr ImplementationID kImportManagerImpl{0x5902};
constexpr ImplementationID kImportPreferencesImpl{0x5903};
constexpr ImplementationID kImportServiceProviderImpl{0x5904};
constexpr ImplementationID kImportResourceCmdDataImpl{0x5905};
constexpr ImplementationID kImportCmdImpl{0x5906};
constexpr ImplementationID kPlaceItemInFrameCmdDataImpl{0x5907};
constexpr ImplementationID kPlaceItemInFrameCmdImpl{0x5908};
constexpr ImplementationID kClearPlaceGunCmdImpl{0x5909};
// The numbering is hexadecimal: 0x5909 is followed by 0x590A, and 0x590F by 0x5910.
constexpr ImplementationID kFileObjectImpl{0x590A};
constexpr ImplementationID kLinkImpl{0x590B};
constexpr ImplementationID kLinkResourceImpl{0x590C};
constexpr ImplementationID kLinkManagerImpl{0x590D};
constexpr ImplementationID kLinkUtilsImpl{0x590E};
constexpr ImplementationID kGeometryUtilsImpl{0x590F};
constexpr ImplementationID kURIUtilsImpl{0x5910};
constexpr ImplementationID kItemTransformImpl{0x5911};
constexpr ImplementationID kOutlineBoundsImpl{0x5912};
constexpr ImplementationID kTransformCmdDataImpl{0x5913};
constexpr ImplementationID kTransformItemsCmdImpl{0x5914};
constexpr ImplementationID kLinksCmdDataImpl{0x5915};
constexpr ImplementationID kEmbedLinksCmdImpl{0x5916};
constexpr ImplementationID kUnembedLinksCmdImpl{0x5917};
