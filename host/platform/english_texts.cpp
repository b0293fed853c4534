/*
 * Holds the English text of each message key and finds it by key in constant time. The rows may
 * stand in any order; during compilation they are copied into an array indexed by the numeric
 * value of the key, and a static_assert stops the build if a key has no text or has two.
 * GetEnglishText then only reads that constant array, so it needs no lock and no set-up at start.
 * It returns a text with its placeholders still in it.
 */
#include "host/platform/english_texts.h"

#include <algorithm>
#include <array>

namespace Host {
namespace {

using Common::MessageKey;
using enum MessageKey;

// One row of the table. The view refers to a string literal, which lasts as long as the program,
// so copying a row copies no characters.
struct Text {
  MessageKey key;
  Common::StringView text;
};

// A placeholder's number is the position of an argument, not its place in the sentence:
// PropertyKindMismatch needs the property as {0}, the expected type as {1} and the type found as
// {2}. A new wording may move placeholders, but must not renumber them. Some texts also fix the
// form of an argument: InvalidWalkRoute writes the 0x itself, so {0} has to be hexadecimal digits
// without a prefix. The first two rows are names to be used as they are, not sentences to reword.
constexpr Text Texts[] = {
    // Names in 8-bit text
    {NarrowCodePageName, u"UTF-8"},
    {CalendarFallbackLocale, u"en_US"},

    // Error descriptions
    {DescribeErrorLabel, u"Error"},
    {DescribeCauseLabel, u"Caused by"},
    {DescribeLineTagLabel, u"Line tag"},
    {DescribeFileLabel, u"File"},
    {DescribeFunctionLabel, u"Function"},
    {DescribeNoError, u"No error"},

    // Host services
    {ComponentNotFound, u"The host does not provide the component '{0}'."},
    {ComponentIdNotFound, u"The host does not provide component {0}."},
    {ComponentInterfaceMissing, u"The component '{0}' does not offer the interface '{1}'."},
    {ComponentIdInterfaceMissing, u"Component {0} does not offer the interface '{1}'."},
    {PostOfficeServiceMissing, u"The post office of the data store is not available."},
    {ObjectRegistryServiceMissing, u"The object registry of the data store is not available."},
    {MessageProcessorServiceMissing, u"The message processor is not available."},

    // URIs and tokens
    {UriEmpty, u"The location is empty."},
    {UriUnexpectedCharacter, u"The location has a character in a place where it is not allowed."},
    {UriSyntaxError, u"The location is not a valid URI."},
    {UriPathNeedsHost, u"A path that begins with two slashes cannot be written without a host name."},
    {UriInvalidEncoding, u"The escapes in the location do not form valid UTF-8 text."},
    {UriInvalidEscape, u"A '%' in the location is not followed by two hexadecimal digits."},
    {EmptyTokenSeparator, u"The text cannot be split at an empty separator."},
    {NoTokenSeparator, u"The text cannot be split without a separator."},

    // Asynchronous jobs
    {BaseJobDescription, u"The operation could not be completed."},
    {IdleJobDescription, u"Waiting for a cancellation."},
    {CyclicJobDescription, u"The repeated operation could not be continued."},
    {GatewayExclusiveRequestDescription, u"Waiting for exclusive access."},
    {GatewaySharedRequestDescription, u"Waiting for shared access."},
    {PendingJobEmpty, u"The operation has no result yet."},
    {JobCancelled, u"The operation was cancelled."},
    {DetachedJobFailed, u"A background operation has failed."},
    {PerformOperationName, u"Start job"},
    {FinishOperationName, u"Finish job"},
    {OperationErrorPattern, u"The operation '{0}' has failed."},
    {OperationStdExceptionPattern, u"The operation '{0}' has failed: {1}"},
    {OperationUnknownExceptionPattern, u"The operation '{0}' has failed for an unknown reason."},
    {SynchronousActionError, u"The action has failed."},
    {SynchronousActionStdExceptionPattern, u"The action has failed: {0}"},
    {SynchronousActionUnknownException, u"The action has failed for an unknown reason."},

    // Units: model, comparison and modification
    {UnitKindUnexpected, u"The value is not of the expected type."},
    {UnitKindMismatch, u"A value of type '{0}' was expected, but one of type '{1}' was found."},
    {PropertyKindMismatch, u"The property '{0}' should be of type '{1}', but is of type '{2}'."},
    {NullUnit, u"A value is required, but none was given."},
    {ArrayIndexOutOfRange, u"The array index is out of range."},
    {AssignPropertyMissing, u"The value cannot be assigned: the destination lacks one of its properties."},
    {AssignKindMismatch, u"The value cannot be assigned: the destination is of another type."},
    {AssignTraitMissing, u"The value cannot be assigned: the destination lacks one of its traits."},
    {InvalidDiff, u"The difference is malformed or does not fit the value it should change."},
    {MergeFailed, u"Failed to apply a difference.\nValue:\n{0}\nDifference:\n{1}"},

    // Units: access, patterns and handles
    {PropertyNotFound, u"The property '{0}' is not found."},
    {PropertyProcessingFailed, u"The property '{0}' cannot be processed."},
    {TraitNotFound, u"The trait '{0}' is not found."},
    {TraitNotUnique, u"There is more than one trait '{0}'."},
    {AccessedUnitMissing, u"The element '{0}' is not found. {1}"},
    {NoUnitAtPath, u"There is no unit at the path '{0}'."},
    {PathWithoutLeadingDot, u"The path '{0}' does not begin with a dot."},
    {PathWithoutStep, u"The path '{0}' names no property."},
    {PathEndsWithDot, u"The path '{0}' ends with a dot."},
    {UnitNotPlaced, u"The unit cannot be placed. {0}"},
    {PropertyUnitMissing, u"The property at the path '{0}' does not exist."},
    {TraitOfEmptyUnit, u"The trait '{0}' at the path '{1}' cannot be set: the handle has no unit."},
    {TraitUnitMissing, u"The trait '{0}' cannot be set: there is no unit at the path '{1}'."},
    {NullTraitPattern, u"No constraint was given for the pattern at the path '{0}'."},
    {PatternOperatorUnknown, u"The pattern names the unknown operator '{0}'."},
    {PatternOperandKindWrong, u"A pattern operator was given a value of a kind that it does not support."},
    {PatternBoundsDiffer, u"The bounds of a 'Between' pattern are of different kinds."},
    {RecordNotInitialized, u"The record is not initialized."},
    {RecordWithoutDefaultValue, u"The record has no default value."},
    {RecordCastFailed, u"A record of the class '{0}' cannot be used as one of the class '{1}'."},

    // Units: building and serialization
    {InvalidWalkRoute,
     u"The stored data is damaged: the entry that begins with byte 0x{0} at position {1} cannot be read."},
    {TraitOwnerHasNoValue, u"The trait '{0}' belongs to a unit that has no value."},
    {SerializedStructureHasNoValue, u"The structure '{0}' was closed without a value."},
    {UnexpectedReferenceMember, u"The reference '{0}' cannot hold a member named '{1}'."},
    {UnexpectedOptionalMember, u"The optional value '{0}' cannot hold a member named '{1}'."},
    {NoOpenStructure, u"No structure is open."},
    {DeserializerNotContainer, u"The value at '{0}' is not a container."},
    {DeserializerContainerItemMissing, u"The container at '{0}' has no item {1}."},
    {DeserializerNotOptional, u"The value at '{0}' is not an optional value of the expected kind."},
    {DeserializerNotReference, u"The value at '{0}' is not a reference of the expected kind."},
    {DeserializerTraitMissing, u"The trait '{0}' is missing at '{1}'."},
    {DeserializerNotComposite, u"The value at '{0}' is not a composite."},
    {DeserializerPropertyMissing, u"The property '{0}' is missing at '{1}'."},

    // Records

    // Data store and agent configuration
    {DataStoreServiceMissing, u"The data store cannot be used without its service '{0}'."},
    {ObscurerSettingInvalid, u"The setting {0} must be given and have a length of {1}."},

    // Credentials
    {ProfileRecordAccessFailed, u"A record of the user profile could not be read or written."},
    {ProfileCredentialsAccessFailed, u"The credentials in the user profile could not be read."},
    {UserContextNotResolved, u"The user profile of the caller {0} could not be determined."},
    {PersistentProfileIdInvalid, u"'{0}' is not the ID of a persistent user profile."},
    {ProfileIdMissing, u"The user profile lacks the ID that this operation needs."},
    {TemporaryProfileIdInvalid, u"'{0}' is not the ID of a temporary user profile."},

    // Activities
    {ActivityCompletionResultUnreadable, u"It is not known how the activity {0} ended: its result cannot be read."},

    // Add-ons, items and protection
    {OutOfMemory, u"There is not enough memory to complete the operation."},
    {ProtectorNotCreated, u"The add-on '{0}' could not create its protector."},
    {ItemCannotBeProtected, u"The item '{0}' cannot be protected. Select a share, a folder or a file instead."},

    // File and SMB providers
    {NetworkDisplayName, u"Network"},
    {ErrorItemDisplayName, u"The item could not be read"},
    {AsyncServiceMissing, u"The host has no service to run requests on."},
    {NoDriverForPath, u"No file-system driver accepts the path '{0}'."},
    {ParentTypeNotSupported, u"Items of this type have no children to list."},
    {ParentNotResolved, u"The parent of the item cannot be worked out from its path."},
    {FindChildNotSupported, u"Files and folders cannot be looked up by name."},
};

// Turns the rows into a direct index: a row whose key has the value 5 fills element 5, wherever it
// stands in Texts. Being constexpr, this runs in the compiler, so a mistake in the table shows up
// as a build error and not while the program runs.
constexpr auto TextsByKey = [] {
  // Count serves as the number of keys, so it has to stay behind all the others, which run from 0
  // without gaps. The elements begin as empty views, and one that no row fills stays empty, which
  // the check below looks for.
  std::array<Common::StringView, static_cast<std::size_t>(Count)> texts;
  for (const Text& entry : Texts) {
    // A second row with the same key overwrites the first without notice here; the check below
    // finds it. A key that is not below Count makes at() throw, which a constant expression does
    // not allow, so the build stops.
    texts.at(static_cast<std::size_t>(entry.key)) = entry.text;
  }
  return texts;
}();

// Neither half is enough alone. With three keys, rows for 0, 1 and 1 have the right number but
// leave element 2 empty; rows for 0, 1, 2 and 2 fill every element, but are four. Equal numbers
// and no empty element leave exactly one row for each key. A row with an empty text fails too, as
// it looks like a missing one. A new key and its row therefore have to be added together.
static_assert(std::size(Texts) == TextsByKey.size() && std::count(TextsByKey.begin(), TextsByKey.end(), u"") == 0,
              "Every message key needs exactly one English text.");

}  // namespace

// The view stays valid until the program ends, as it points into a literal. The range is checked:
// Count or a larger value throws std::out_of_range instead of reading beyond the array.
Common::StringView GetEnglishText(MessageKey key) {
  return TextsByKey.at(static_cast<std::size_t>(key));
}

}  // namespace Host
