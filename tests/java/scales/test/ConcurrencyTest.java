package scales.test;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import org.junit.Test;

/** Calls on many threads at once see exactly the single-threaded replies. */
public class ConcurrencyTest {
  private static final int THREADS = 16;
  private static final int ROUNDS = 50;

  private record Call(Deliverable deliverable, String answers, String template, String expected) {}

  @Test
  public void sixteenThreadsGetTheSingleThreadedReplies() throws Exception {
    List<Call> calls = new ArrayList<>();
    for (Deliverable d : Deliverable.values()) {
      String answers = Host.example(d, "answers.json");
      String template = Host.example(d, "template.json");
      String[][] rows = {{answers, template}, {"[]", template}, {answers, "{}"}, {"", template}, {"[1,{},null]", template}};
      for (String[] row : rows) calls.add(new Call(d, row[0], row[1], Host.call(d, row[0], row[1])));
    }
    assertTrue(!calls.isEmpty());
    ExecutorService pool = Executors.newFixedThreadPool(THREADS);
    try {
      List<Future<Integer>> results = new ArrayList<>();
      for (int t = 0; t < THREADS; t++) {
        final int offset = t;
        results.add(pool.submit(() -> {
          int checked = 0;
          for (int round = 0; round < ROUNDS; round++) {
            for (int i = 0; i < calls.size(); i++) {
              Call c = calls.get((i + offset) % calls.size());
              assertEquals(c.deliverable().name(), c.expected(), Host.call(c.deliverable(), c.answers(), c.template()));
              checked++;
            }
          }
          return checked;
        }));
      }
      for (Future<Integer> result : results) assertEquals(ROUNDS * calls.size(), (int) result.get());
    } finally {
      pool.shutdownNow();
    }
  }
}
