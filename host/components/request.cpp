#include "host/components/request.h"

#include "async/waiting_handler.h"

namespace Host {
namespace {

class Collector final : public Vorel::Zat::ItemConsumer {
 public:
  explicit Collector(Answer& answer) : answer_(answer) {}

  bool Consume(std::unique_ptr<Vorel::Zat::Item>& item) override {
    answer_.items.push_back(std::move(item));
    return false;
  }

 private:
  Answer& answer_;
};

}  // namespace

Answer RunRequest(const StartRequest& start) {
  Answer answer;
  Collector collector(answer);
  Async::WaitingHandler handler(/*autoReset=*/false);
  start(collector, handler);
  answer.result = handler.Wait();
  return answer;
}

}  // namespace Host
