package scales.bench;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import scales.test.Host;

/**
 * Many calls through one JVM across every built deliverable, examples and edge cases in turn;
 * resident memory after the warm-up and at the end must differ by less than 4 MiB.
 *
 * <p>Properties: scales.soakCalls (default 10^6), scales.warmupCalls (default 10^5).
 */
public final class Soak {
  private static final long LIMIT_KIB = 4 * 1024;

  private Soak() {}

  private record Case(Calls.Call call, String answers, String template) {}

  public static void main(String[] args) throws InterruptedException {
    long calls = Long.getLong("scales.soakCalls", 1_000_000L);
    long warmup = Long.getLong("scales.warmupCalls", 100_000L);
    List<Case> cases = new ArrayList<>();
    for (Deliverable d : Calls.built()) {
      Calls.Call call = Calls.of(d);
      String answers = Host.example(d, "answers.json");
      String template = Host.example(d, "template.json");
      cases.add(new Case(call, answers, template));
      cases.add(new Case(call, answers.replace("\"1\"", "\"\uD800\"").replace("\"0\"", "\"\uD83D\uDE00\""), template));
      cases.add(new Case(call, "[]", template));
      cases.add(new Case(call, "[{\"checkItems\": 3, \"scoreDirection\": null}, 7, {}]", template));
      cases.add(new Case(call, answers, "{\"a\": 1, \"b\": 2, \"options\": []}"));
      cases.add(new Case(call, answers, "{}"));
      cases.add(new Case(call, "[1, 2", template));
      cases.add(new Case(call, null, template));
      cases.add(new Case(call, answers, ""));
    }
    if (cases.isEmpty()) throw new IllegalStateException("no library was built");
    run(cases, warmup);
    long before = settledKiB();
    System.err.printf("%d deliverables, %d cases; after %d warm-up calls: VmRSS %d KiB%n", cases.size() / 9,
        cases.size(), warmup, before);
    long step = Math.max(1, calls / 10);
    for (long done = 0; done < calls; done += step) {
      run(cases, Math.min(step, calls - done));
      System.err.printf("  after %8d calls: VmRSS %d KiB%n", done + Math.min(step, calls - done), Calls.residentKiB());
    }
    long after = settledKiB();
    long growth = after - before;
    System.err.printf("after %d calls: VmRSS %d KiB, growth %d KiB (limit %d KiB): %s%n", calls, after, growth,
        LIMIT_KIB, growth < LIMIT_KIB ? "ok" : "TOO MUCH");
    System.exit(growth < LIMIT_KIB ? 0 : 1);
  }

  private static void run(List<Case> cases, long calls) {
    int index = 0;
    for (long i = 0; i < calls; ++i) {
      Case c = cases.get(index);
      if (c.call().call(c.answers(), c.template()) == null) throw new IllegalStateException("null reply");
      if (++index == cases.size()) index = 0;
    }
  }

  /** Resident memory once the collector has run. */
  private static long settledKiB() throws InterruptedException {
    System.gc();
    Thread.sleep(200);
    System.gc();
    Thread.sleep(200);
    return Calls.residentKiB();
  }
}
