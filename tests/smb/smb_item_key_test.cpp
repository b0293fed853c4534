#include "smb/smb_item_key.h"

#include <gtest/gtest.h>

#include "common/text/utf.h"
#include "tests/support/errors.h"

namespace QelFileItemProvider {
namespace {

TEST(SmbItemKey, CarriesAnyPathAndWorkgroup) {
  const Common::String id = MakeSmbKeyId(u"smb:/a&b=c%/é", u"");
  EXPECT_EQ(id, u"PATH=smb%3a%2fa%26b%3dc%25%2f%c3%a9&WORKGROUP=");
  EXPECT_EQ(GetSmbKeyPath(id), u"smb:/a&b=c%/é");
  EXPECT_EQ(GetSmbKeyWorkgroup(id), u"");
}

TEST(SmbItemKey, OutsideAWorkgroupAPathIsItsOwnIdWhereItReadsBackAsItself) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"smb://h/s", u"smb://h/s"},
      {u"vvfs:/smb", u"vvfs:/smb"},
      {u"smb://h/s/x=%41&path=y", u"smb://h/s/x=%41&path=y"},
      {u"smb://h/s/a=1&PATH=smb://other/s",
       u"PATH=smb%3a%2f%2fh%2fs%2fa%3d1%26PATH%3dsmb%3a%2f%2fother%2fs&WORKGROUP="},
      {u"smb://h/s/b=1&WORKGROUP=W", u"PATH=smb%3a%2f%2fh%2fs%2fb%3d1%26WORKGROUP%3dW&WORKGROUP="},
      {u"smb://h/s/c=%ff", u"PATH=smb%3a%2f%2fh%2fs%2fc%3d%25ff&WORKGROUP="},
      {u"smb://h/s/d=%zz", u"PATH=smb%3a%2f%2fh%2fs%2fd%3d%25zz&WORKGROUP="},
  };
  for (const auto& [path, id] : cases) {
    const Common::String made = MakeSmbKeyIdOutsideWorkgroup(path);
    EXPECT_EQ(made, id);
    EXPECT_EQ(GetSmbKeyPath(made), path);
  }
}

TEST(SmbItemKey, AnIdWithoutTheKeyIsItsOwnValue) {
  for (const Common::String id : {u"vvfs:/smb", u"path=x&workgroup=y", u""}) {
    EXPECT_EQ(GetSmbKeyPath(id), id);
    EXPECT_EQ(GetSmbKeyWorkgroup(id), id);
  }
}

TEST(SmbItemKey, ChildrenTakeTheWorkgroupOfTheIdOrElseTheOneThatItsPathNames) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"PATH=smb%3a%2f%2fh&WORKGROUP=W", u"W"},
      {u"PATH=smb%3a%2f%2fh&WORKGROUP=", u""},
      {u"smb://h/s/d", u""},
      {u"smb://h/s/x=y", u""},
      {u"smb:/#W", u"W"},
      {u"PATH=vvfs%3a%2fsmb%3fsmb%3a%2f%2523W", u"W"},
  };
  for (const auto& [id, workgroup] : cases) {
    EXPECT_EQ(GetSmbChildWorkgroup(id), workgroup) << Common::ConvertToUtf8(id);
  }
}

TEST(SmbItemKey, ABadValueAnywhereInTheIdFailsEachLookup) {
  const std::pair<const char16_t*, Common::ErrorCode> cases[] = {
      {u"PATH=smb%3a%2f%2fh%2fs&WORKGROUP=&X=%ff", 0x260003},
      {u"X=%zz&PATH=smb%3a%2f%2fh%2fs&WORKGROUP=", 0x260005},
      {u"vvfs:/smb?x=%00", 0x260003},
  };
  for (const auto& [text, code] : cases) {
    const Common::String id = text;
    EXPECT_ERROR(code, GetSmbKeyPath(id));
    EXPECT_ERROR(code, GetSmbKeyWorkgroup(id));
    EXPECT_ERROR(code, GetSmbChildWorkgroup(id));
  }
}

TEST(SmbItemKey, OnlyAWorkgroupsOwnPathNamesIt) {
  EXPECT_EQ(SmbWorkgroupName(u"smb:/#W"), u"W");
  EXPECT_EQ(SmbWorkgroupName(u"vvfs:/smb?smb:/%23W"), u"W");
  for (const char16_t* path : {u"", u"vvfs:/smb", u"smb:/#", u"smb://host/share", u"vvfs:/ftp?smb:/%23W", u"x y://%"}) {
    EXPECT_EQ(SmbWorkgroupName(path), u"");
  }
}

}  // namespace
}  // namespace QelFileItemProvider
