#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "por/model/unit.h"

// A notation for unit trees, to write them and to check them:
//
//   nil  true  false
//   5  -5                                   dword, sdword
//   5u8 5i8 5u16 5i16 5u32 5i32 5u64 5i64   byte, sbyte, ... sqword
//   1.5  1e9  nan  inf  -inf                double
//   'text'                                  string; UTF-8, with the escapes \' \\ and \uXXXX
//   blob(01ff)   guid(33221100-5544-7766-8899-AABBCCDDEEFF)
//   error(0x10, 0x20)                       the codes of a chain, head first; error() is success
//   [1, 'two']   {Size: 1, 'odd name': []}
//   7<Is: 'Number', Added>                  traits follow their unit; one without a value is nil
namespace Testing {

// The in-memory factory.
Por::Construction::UnitFactory& Factory();

// Throws std::invalid_argument for a text that is not in the notation.
Por::UnitPtr MakeUnit(std::string_view text);

// Equal trees give equal texts. Of an error, only the codes are shown.
std::string Show(const Por::View::Unit& unit);

// Makes the host hand out another default unit factory, or none, while it exists.
class ScopedHostUnitFactory final : public Common::NonCopyable {
 public:
  explicit ScopedHostUnitFactory(Por::Construction::UnitFactory* factory);
  ~ScopedHostUnitFactory() override;

 private:
  Por::Construction::UnitFactory* previous_;
};

}  // namespace Testing

// Expects `unit` to be the tree that `text` describes, traits included.
#define EXPECT_UNIT(unit, text) EXPECT_EQ(::Testing::Show(unit), ::Testing::Show(*::Testing::MakeUnit(text)))
