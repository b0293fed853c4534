#include "tests/support/data_store_readers.h"

#include <utility>

#include "tests/support/units.h"

namespace Testing {

Dml::ReportQuery MakeQuery(std::string_view pattern) {
  return {MakeUnit(pattern)};
}

void RecordingReader::Read(const Por::View::Unit& object) {
  Note(Show(object));
}

void RecordingReader::Added(const Por::View::Unit& object) {
  Note("added " + Show(object));
}

void RecordingReader::Changed(const Por::View::Unit& key, const Por::View::Unit& news) {
  Note("changed " + Show(key) + " by " + Show(news));
}

void RecordingReader::Removed(const Por::View::Unit& key) {
  Note("removed " + Show(key));
}

void RecordingReader::Note(std::string call) {
  calls.push_back(std::move(call));
  if (afterCall) {
    afterCall();
  }
}

}  // namespace Testing
