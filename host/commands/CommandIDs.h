#pragma once
// IDs of the host's commands and command data.
#include "host/base/IDs.h"

constexpr PMIID IID_ICOMMAND{0x5401};  // host
constexpr PMIID IID_IINTDATA{0x1002};
constexpr PMIID IID_IBOOLDATA{0x1003};
constexpr PMIID IID_IUIDDATA{0x1004};
constexpr PMIID IID_IUIDLISTDATA{0x1006};
constexpr PMIID IID_ISTRINGDATA{0x1007};

// Command classes
constexpr ClassID kDeleteUIDCmdBoss{0x155};
constexpr ClassID kDeletePageItemCmdBoss{0xF03};
constexpr ClassID kDeleteCmdBoss{0x6609};
constexpr ClassID kSetLockPositionCmdBoss{0x2C21};
constexpr ClassID kNewPageItemCmdBoss{0x5501};  // host

// Implementations (plug-ins put the data ones on their command bosses).
constexpr ImplementationID kIntDataImpl{0x5601};
constexpr ImplementationID kBoolDataImpl{0x5602};
constexpr ImplementationID kUIDDataImpl{0x5603};
constexpr ImplementationID kUIDListDataImpl{0x5604};
constexpr ImplementationID kStringDataImpl{0x5605};
constexpr ImplementationID kDeleteUIDCmdImpl{0x5606};
constexpr ImplementationID kDeletePageItemCmdImpl{0x5607};
constexpr ImplementationID kSetLockCmdImpl{0x5608};
constexpr ImplementationID kNewPageItemCmdImpl{0x5609};
constexpr ImplementationID kNewPageItemCmdDataImpl{0x560A};
constexpr PMIID IID_INEWPAGEITEMCMDDATA{0x5402};  // host
