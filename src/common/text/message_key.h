#pragma once

#include <cstdint>

namespace Common {

// Every localized message. The order gives each key its position in the host's text table (text_table.h), so a table
// fits only the list it was built from. host/platform/english_texts.cpp shows what each key's placeholders hold.
enum class MessageKey : std::uint32_t {
  // Names in 8-bit text
  NarrowCodePageName,
  CalendarFallbackLocale,

  // Error descriptions
  DescribeErrorLabel,
  DescribeCauseLabel,
  DescribeLineTagLabel,
  DescribeFileLabel,
  DescribeFunctionLabel,
  DescribeNoError,

  // Host services
  ComponentNotFound,
  ComponentIdNotFound,
  ComponentInterfaceMissing,
  ComponentIdInterfaceMissing,
  PostOfficeServiceMissing,
  ObjectRegistryServiceMissing,
  MessageProcessorServiceMissing,

  // URIs and tokens
  UriEmpty,
  UriUnexpectedCharacter,
  UriSyntaxError,
  UriPathNeedsHost,
  UriInvalidEncoding,
  UriInvalidEscape,
  EmptyTokenSeparator,
  NoTokenSeparator,

  // Asynchronous jobs
  BaseJobDescription,
  IdleJobDescription,
  CyclicJobDescription,
  GatewayExclusiveRequestDescription,
  GatewaySharedRequestDescription,
  PendingJobEmpty,
  JobCancelled,
  DetachedJobFailed,
  PerformOperationName,
  FinishOperationName,
  OperationErrorPattern,
  OperationStdExceptionPattern,
  OperationUnknownExceptionPattern,
  SynchronousActionError,
  SynchronousActionStdExceptionPattern,
  SynchronousActionUnknownException,

  // Units: model, comparison and modification
  UnitKindUnexpected,
  UnitKindMismatch,
  PropertyKindMismatch,
  NullUnit,
  ArrayIndexOutOfRange,
  AssignPropertyMissing,
  AssignKindMismatch,
  AssignTraitMissing,
  InvalidDiff,
  MergeFailed,

  // Units: access, patterns and handles
  PropertyNotFound,
  PropertyProcessingFailed,
  TraitNotFound,
  TraitNotUnique,
  AccessedUnitMissing,
  NoUnitAtPath,
  PathWithoutLeadingDot,
  PathWithoutStep,
  PathEndsWithDot,
  UnitNotPlaced,
  PropertyUnitMissing,
  TraitOfEmptyUnit,
  TraitUnitMissing,
  NullTraitPattern,
  PatternOperatorUnknown,
  PatternOperandKindWrong,
  PatternBoundsDiffer,
  RecordNotInitialized,
  RecordWithoutDefaultValue,
  RecordCastFailed,

  // Units: building and serialization
  InvalidWalkRoute,
  TraitOwnerHasNoValue,
  SerializedStructureHasNoValue,
  UnexpectedReferenceMember,
  UnexpectedOptionalMember,
  NoOpenStructure,
  DeserializerNotContainer,
  DeserializerContainerItemMissing,
  DeserializerNotOptional,
  DeserializerNotReference,
  DeserializerTraitMissing,
  DeserializerNotComposite,
  DeserializerPropertyMissing,

  // Records

  // Data store and agent configuration
  DataStoreServiceMissing,
  ObscurerSettingInvalid,

  // Credentials
  ProfileRecordAccessFailed,
  ProfileCredentialsAccessFailed,
  UserContextNotResolved,
  PersistentProfileIdInvalid,
  ProfileIdMissing,
  TemporaryProfileIdInvalid,

  // Activities
  ActivityCompletionResultUnreadable,

  // Add-ons, items and protection
  OutOfMemory,
  ProtectorNotCreated,
  ItemCannotBeProtected,

  // File and SMB providers
  NetworkDisplayName,
  ErrorItemDisplayName,
  AsyncServiceMissing,
  NoDriverForPath,
  ParentTypeNotSupported,
  ParentNotResolved,
  FindChildNotSupported,

  // Not a key.
  Count
};

}  // namespace Common
