package com.qelvo.psychological.scalesJNI;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;

/** The deliverables and the native method each one binds. */
public enum Deliverable {
  LearningDisabilityScale("LearningDisabilityScale", true),
  FamilyEnvironmentScale("FamilyEnvironmentScale", true),
  SleepQualityScale("SleepQualityScale", true),
  AlienationScale("AlienationScale", true),
  AttachmentScale("AttachmentScale", true),
  PerfectionismScale("PerfectionismScale", true),
  TemperamentTypeScale("TemperamentTypeScale", true),
  BehaviourStyleScale("BehaviourStyleScale", true),
  PersonalityStyleScale("PersonalityStyleScale", true),
  DepressionStatusScale("DepressionStatusScale", true),
  GrowthAgilityScale("GrowthAgilityScale", true),
  GenderRoleScale("GenderRoleScale", true),
  ChildSleepBreathingScale("ChildSleepBreathingScale", true),
  SyndromeRatingScale("SyndromeRatingScale", true),
  ApneaRiskScale("ApneaRiskScale", true),
  EpilepsyLifeQualityScale("EpilepsyLifeQualityScale", true),
  ChildTemperamentScale("NYLSScale", false),
  SensoryIntegrationScale("SITScale", false),
  SymptomChecklistScale("SCL90Scale", false),
  DefensivenessScale("MMPIKScale", false),
  PerceivedStressScale("PSSScale", false),
  ApprovalNeedScale("ApprovalNeedScale", false),
  CommunicationFearScale("PRCAScale", false),
  SocialDesirabilityScale("MCApprovalNeedScale", false),
  InternetUseScale("APIUSScale", false),
  YouthLifeQualityScale("QLSCAScale", false),
  CandourScale("MMPILScale", false),
  SuicideAttitudeScale("QSAScale", false),
  AlcoholDependenceScale("ADSScale", false),
  HappinessScale("MUNSHScale", false),
  AlcoholUseScale("AUDITScale", false),
  SelfHarmonyScale("SCCSScale", false),
  DepressionScreenScale("PHQScale", false),
  CopingStyleScale("SCSQScale", false),
  SelfRatedDepressionScale("SDSScale", false),
  InterpersonalTrustScale("ITSScale", false),
  ResponseBiasScale("RDScale", false),
  ChildSelfConceptScale("PHCSSScale", false);

  private final String method;
  private final boolean embeddedOptions;

  Deliverable(String method, boolean embeddedOptions) {
    this.method = method;
    this.embeddedOptions = embeddedOptions;
  }

  public String method() {
    return method;
  }

  /** Embedded-option scales reply with the error text to unusable arguments. */
  public boolean embeddedOptions() {
    return embeddedOptions;
  }

  public String libraryName() {
    return "lib" + name() + ".so";
  }

  public String call(XScale host, String answers, String template) {
    try {
      Method m = XScale.class.getMethod(method, String.class, String.class);
      return (String) m.invoke(host, answers, template);
    } catch (InvocationTargetException e) {
      throw new IllegalStateException(name() + " threw", e.getCause());
    } catch (ReflectiveOperationException e) {
      throw new IllegalStateException(e);
    }
  }
}
