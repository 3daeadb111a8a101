package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.List;
import org.junit.Test;

public class PerceivedStressScaleTest {
  private static final Deliverable D = Deliverable.PerceivedStressScale;
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4");
  private static final String[] NAMES = {
    "压力知觉均分", "压力知觉症状", "应对能力知觉均分", "应对能力知觉症状", "危机知觉均分", "危机知觉症状",
  };
  private static final String LOW = "您的压力水平较低，请继续保持";
  private static final String MILD = "您的压力水平较低，如有必要，建议寻找合适的方法减压";
  private static final String SOME = "您目前存在着一定的心理压力，建议寻找合适的方法进行减压，如有必要，请寻求心理咨询";
  private static final String HIGH = "您目前的心理压力较大，一定要寻找合适的方法进行减压，推荐进行专业的心理咨询";
  private static final int[] COPING = {4, 5, 7, 8};

  private static List<String> results(String answers, String template) {
    return Results.of(D, answers, template, "压力知觉量表", List.of());
  }

  private static List<String> means(String overall, String a, String coping, String b, String crisis, String c) {
    return Results.lines(NAMES, overall, a, coping, b, crisis, c);
  }

  @Test
  public void formsThreeMeansOverFixedDivisorsWithAdvice() {
    Object[][] rows = {
      {"[]", means("0", LOW, "0", LOW, "0", LOW)},
      {Sheets.repeated(10, "o4", "1"), means("4", HIGH, "4", HIGH, "4", HIGH)},
      {Sheets.repeated(10, "o1", "1"), means("1", MILD, "1", MILD, "1", MILD)},
      {Sheets.repeated(10, "o0", "0"), means("4", HIGH, "4", HIGH, "4", HIGH)},
      {Sheets.repeated(10, "o2", "0"), means("2", SOME, "2", SOME, "2", SOME)},
      {Results.at(10, COPING, "o0", "0"), means("1.6", MILD, "4", HIGH, "0", LOW)},
      // option 0 forward and option 4 reversed score nothing, nor does another direction
      {Results.at(10, COPING, "o4", "0"), means("0", LOW, "0", LOW, "0", LOW)},
      {Sheets.repeated(10, "o0", "1"), means("0", LOW, "0", LOW, "0", LOW)},
      {Sheets.repeated(10, "o3", "2"), means("0", LOW, "0", LOW, "0", LOW)},
      {Sheets.repeated(10, "o3", ""), means("0", LOW, "0", LOW, "0", LOW)},
      // a crisis sum of 13: 13 / 6 = 2.166..., cut
      {Results.items(10, n -> new String[] {n <= 3 ? "o4" : n == 6 ? "o1" : Results.NONE, "1"}),
          means("1.3", MILD, "0", LOW, "2.16", SOME)},
      {Results.items(10, n -> new String[] {n == 9 ? "o3" : Results.NONE, "1"}),
          means("0.3", LOW, "0", LOW, "0.5", LOW)},
      // answers after the tenth are crisis items; the divisors stay
      {Sheets.repeated(16, "o4", "1"), means("6.4", HIGH, "4", HIGH, "8", HIGH)},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], results((String) row[0], TEMPLATE));
  }

  @Test
  public void aSharedTextCountsAsTheFirstOptionComparedInItsDirection() {
    // forward compares options 1 to 4, reverse options 0 to 3
    String[][] rows = {
      {Sheets.template("dup", "dup", "o2", "o3", "o4"), "1", "0.1"},
      {Sheets.template("dup", "dup", "o2", "o3", "o4"), "0", "0.4"},
      {Sheets.template("o0", "o1", "dup", "o3", "dup"), "1", "0.2"},
      {Sheets.template("o0", "o1", "dup", "dup", "o4"), "0", "0.2"},
    };
    for (String[] row : rows) {
      List<String> results = results(Sheets.directedAnswers("dup", row[1]), row[0]);
      assertEquals(row[0] + row[1], NAMES[0] + "=" + row[2], results.get(0));
    }
  }

  @Test
  public void fourOptionsAreTooFew() {
    assertEquals(Host.ERROR_REPLY, Host.call(D, "[]", Sheets.template("o0", "o1", "o2", "o3")));
  }
}
