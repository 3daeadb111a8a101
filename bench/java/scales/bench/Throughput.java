package scales.bench;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;
import java.util.concurrent.CountDownLatch;

/**
 * Calls per second of every built deliverable through the JVM, on one thread and on one
 * thread per core, against the JNI floor and the core's own time (from scales_bench --table).
 *
 * <p>Properties: scales.floorLibrary (libBridgeFloor.so), scales.coreTable, scales.benchSeconds.
 */
public final class Throughput {
  private static final double SECONDS = Double.parseDouble(System.getProperty("scales.benchSeconds", "1"));
  private static volatile int sink;

  private Throughput() {}

  public static void main(String[] args) throws Exception {
    System.load(Path.of(System.getProperty("scales.floorLibrary")).toAbsolutePath().toString());
    Map<String, Double> coreNs = coreTable(System.getProperty("scales.coreTable"));
    int threads = Runtime.getRuntime().availableProcessors();
    BridgeFloor floor = new BridgeFloor();
    System.err.printf("%d threads, %.1f s per timed loop%n", threads, SECONDS);
    System.err.printf("%-26s %10s %9s %11s %6s %8s %9s %9s %12s %s%n", "deliverable", "calls/s 1", "ns/call",
        "calls/s N", "N/1", "vs 0.8N", "JNI floor", "core ns", "core+2floor", "");
    for (Deliverable d : Calls.built()) {
      String answers = Calls.sheet(d, "answers.json");
      String template = Calls.sheet(d, "template.json");
      Calls.Call call = Calls.of(d);
      Calls.Call bridge = d.embeddedOptions() ? floor::embeddedFloor : floor::templateFloor;
      if (!call.call(answers, template).startsWith("{")) System.err.println(d + ": no document for its sheet");

      loop(call, answers, template, SECONDS / 2);  // warm-up
      double ns = nsPerCall(call, answers, template);
      double one = 1e9 / ns;
      double many = throughput(call, answers, template, threads);
      loop(bridge, answers, template, SECONDS / 2);
      double floorNs = nsPerCall(bridge, answers, template);
      Double core = coreNs.get(d.name());
      String bound = core == null ? "" : String.format("%.0f", core + 2 * floorNs);
      String verdict = (many >= 0.8 * threads * one ? "ok" : "N-slow")
          + (core == null ? "" : ns <= core + 2 * floorNs ? " ok" : " JNI-over");
      System.err.printf("%-26s %10.0f %9.0f %11.0f %6.2f %8.2f %9.0f %9s %12s %s%n", d.name(), one, ns, many,
          many / one, many / (0.8 * threads * one), floorNs, core == null ? "" : String.format("%.0f", core),
          bound, verdict);
    }
  }

  /** Calls until the time is up; the number of calls made. */
  private static long loop(Calls.Call call, String answers, String template, double seconds) {
    long end = System.nanoTime() + (long) (seconds * 1e9);
    long calls = 0;
    int lengths = 0;
    do {
      for (int i = 0; i < 16; ++i) lengths += call.call(answers, template).length();
      calls += 16;
    } while (System.nanoTime() < end);
    sink += lengths;
    return calls;
  }

  /** The best of three timed loops: noise only ever adds time. */
  private static double nsPerCall(Calls.Call call, String answers, String template) {
    double best = Double.MAX_VALUE;
    for (int round = 0; round < 3; ++round) {
      long start = System.nanoTime();
      long calls = loop(call, answers, template, SECONDS / 3);
      best = Math.min(best, (double) (System.nanoTime() - start) / calls);
    }
    return best;
  }

  /** Calls per second of all threads together, each calling without pause. */
  private static double throughput(Calls.Call call, String answers, String template, int threads)
      throws InterruptedException {
    CountDownLatch start = new CountDownLatch(1);
    double[] rates = new double[threads];
    Thread[] workers = new Thread[threads];
    for (int t = 0; t < threads; ++t) {
      int index = t;
      workers[t] = new Thread(() -> {
        try {
          start.await();
        } catch (InterruptedException e) {
          return;
        }
        long begin = System.nanoTime();
        long calls = loop(call, answers, template, SECONDS);
        rates[index] = calls * 1e9 / (System.nanoTime() - begin);
      });
      workers[t].start();
    }
    start.countDown();
    double total = 0;
    for (int t = 0; t < threads; ++t) {
      workers[t].join();
      total += rates[t];
    }
    return total;
  }

  private static Map<String, Double> coreTable(String file) throws IOException {
    Map<String, Double> table = new HashMap<>();
    if (file == null || !Files.exists(Path.of(file))) return table;
    for (String line : Files.readAllLines(Path.of(file))) {
      String[] cells = line.split("\t");
      if (cells.length >= 2) table.put(cells[0], Double.parseDouble(cells[1]));
    }
    return table;
  }
}
